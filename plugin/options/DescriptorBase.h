#pragma once

#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <typeinfo>
#include <vector>

#include "options/Behavior.h"
#include "options/OptionPool.h"
#include "platform/Hostkit.h"
#include "sdk/Option.h"

// What every descriptor has: the stored name, the version it reports, and
// the ids of its controls (the value control(s) first, then the labels and
// group boxes enabled and disabled with it). No controls: a hidden option.
class COHOptionDescriptorBase : public virtual COHOptionDescriptor {
public:
    COHOptionDescriptorBase(const char* name, int version, std::vector<int> controlIds);

    const CString& GetName() const override { return name_; }
    int GetDescriptorVersion() const override { return version_; }
    bool OwnsControl(int controlId) const override;
    void WriteStreamHeader(CGuByteStream& stream) const override;
    void WriteVersion(QvXmlNode) const override {}
    void ReadStreamHeader(CGuByteStream& stream, bool present) override;
    void ReadVersion(QvXmlNode) override {}
    COHOption* CreateDebugOption() const override { return CreateOption(true); }

    const std::vector<int>& ControlIds() const { return controlIds_; }
    // The option's own control, or 0 for a hidden option.
    int FirstControl() const { return controlIds_.empty() ? 0 : controlIds_.front(); }

private:
    CString name_;
    int version_;
    std::vector<int> controlIds_;
};

class COHOptionBase : public COHOption {
public:
    void LoadExtra(QvXmlNode) override {}

    // Options come from the option pool, whoever deletes them.
    static void* operator new(std::size_t size) {
        if (void* block = optionpool::Allocate(size)) return block;
        throw std::bad_alloc();
    }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return optionpool::Allocate(size); }
    static void operator delete(void* block) noexcept { optionpool::Release(block); }
    static void operator delete(void* block, const std::nothrow_t&) noexcept { optionpool::Release(block); }
};

class COHOptionValueHolderBase : public COHOptionValueHolder {
public:
    void SetLocked(int locked) override { locked_ = locked; }
    bool AttachControl(int, PageWindow&) override { return true; }
    bool IsLocked() const { return locked_ != 0; }

protected:
    // Enables or disables the controls from index `from` to the end.
    static void EnableControls(PageWindow& page, const std::vector<int>& ids, bool enable, size_t from = 0);

    int locked_ = 0;
};

// Everything that depends on the kind's three classes but not on its value.
template <class D, class O, class H>
class COHOptionDescriptorBase2 : public COHOptionDescriptorBase {
public:
    using COHOptionDescriptorBase::COHOptionDescriptorBase;

    class optionBase : public COHOptionBase {
    public:
        explicit optionBase(const D& descriptor) : descriptor_(&descriptor) {}

        COHOptionValueHolder* CreateValueHolder(OptionContext& context) override {
            return new (std::nothrow) H(static_cast<O&>(*this), context);
        }
        COHOptionDescriptor* GetDescriptor() const override { return const_cast<D*>(descriptor_); }
        COHOption* Clone() const override { return new (std::nothrow) O(static_cast<const O&>(*this)); }
        void WriteStreamEntry(CGuByteStream& stream, OptionConfiguration& configuration) const override {
            stream.Write16(configuration.GetOptionNumber(descriptor_));
            this->WriteStream(stream);
        }
        void Save(QvXmlNode node) const override {
            node.AddValue("name", descriptor_->GetName());
            descriptor_->WriteVersion(node);
            this->SaveValue(node);
        }
        const D& descriptor() const { return *descriptor_; }

    private:
        const D* descriptor_;
    };

    // Edits a clone of the option; the page never touches the option itself.
    class holderBase : public COHOptionValueHolderBase {
    public:
        holderBase(O& option, OptionContext& context)
            : workingCopy_(static_cast<O*>(option.Clone())),
              liveOption_(static_cast<O*>(context.findOption(option.GetDescriptor()))) {}

        COHOption* GetOption() override { return workingCopy_.get(); }
        bool ValidateControls(PageWindow&, OptionContext&) override { return true; }

    protected:
        O& working() { return *workingCopy_; }
        O* live() { return liveOption_; }
        const D& descriptor() const { return workingCopy_->descriptor(); }
        bool Enabled(OptionContext& context) const {
            return !IsLocked() && descriptor().Behaviour().isEnabled(context);
        }
        DialogItem* Control(PageWindow& page, size_t index = 0) const {
            const auto& ids = descriptor().ControlIds();
            return index < ids.size() ? page.GetDlgItem(ids[index]) : nullptr;
        }

    private:
        std::unique_ptr<O> workingCopy_;
        O* liveOption_;
    };
};

// Everything that depends on the value type: defaults, behaviour, copying,
// comparing, updating, converting and emitting.
template <class D, class O, class H, class T>
class COHOptionDescriptorBase3 : public COHOptionDescriptorBase2<D, O, H> {
public:
    using Value = T;
    using Option = O;
    using Behavior = COHConf::behavior<T>;

    // Takes ownership of the behaviour, which must not be null.
    COHOptionDescriptorBase3(const char* name, int version, std::vector<int> controlIds, T releaseDefault,
                             T debugDefault, Behavior* behaviour)
        : COHOptionDescriptorBase2<D, O, H>(name, version, std::move(controlIds)),
          releaseDefault_(std::move(releaseDefault)),
          debugDefault_(std::move(debugDefault)),
          behaviour_(behaviour) {}

    COHOption* CreateOption(bool debug) const override {
        static_assert(alignof(O) <= alignof(void*), "the option pool aligns blocks to a pointer");
        return new (std::nothrow) O(static_cast<const D&>(*this), Default(debug));
    }
    const T& Default(bool debug) const { return debug ? debugDefault_ : releaseDefault_; }
    Behavior& Behaviour() const { return *behaviour_; }

    // CopyTo copies unless the whole value is already equal; Equals compares
    // only what a kind considers its value. Kinds narrow the latter.
    static bool SameValue(const T& a, const T& b) { return a == b; }
    static bool EqualValue(const T& a, const T& b) { return a == b; }

    class optionBase3 : public COHOptionDescriptorBase2<D, O, H>::optionBase {
    public:
        optionBase3(const D& descriptor, T initial)
            : COHOptionDescriptorBase2<D, O, H>::optionBase(descriptor), value(std::move(initial)) {}

        bool CopyTo(COHOption* target) const override {
            O& other = static_cast<O&>(*target);
            if (D::SameValue(other.value, value)) return false;
            other.value = value;
            return true;
        }
        void ResetToDefault(bool debug) override { value = this->descriptor().Default(debug); }
        // A change is the context's to accept: its answer is the result.
        bool Update(OptionContext& context) override {
            if (!this->descriptor().Behaviour().update(&value, context)) return false;
            return context.optionChanged(this);
        }
        void ConvertOrDefault(OptionContext& context, bool debug) override {
            if (this->descriptor().Behaviour().convert(&value, context)) {
                CString expanded;
                HkExpandSingleArgVars("$VEKCONVERTION_DETECTED$", false, expanded);
                context.optionChanged(this);
            } else {
                ResetToDefault(debug);
            }
        }
        int GenerateArguments(ArgumentList& arguments, OptionContext& context) override {
            if (!this->descriptor().Behaviour().isEnabled(context)) return 0;
            this->descriptor().GenerateFor(value, arguments, context);
            return 1;
        }
        bool Equals(const COHOption* other) const override {
            if (!other || typeid(*other) != typeid(*this)) return false;
            return D::EqualValue(value, static_cast<const O*>(other)->value);
        }

        T value;
    };

private:
    T releaseDefault_;
    T debugDefault_;
    std::unique_ptr<Behavior> behaviour_;
};
