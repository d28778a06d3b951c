/* Toggles the LED on port B, bit 0, of an ATmega128 forever. */
#define PORTB (*(volatile unsigned char *)0x38)
#define DDRB (*(volatile unsigned char *)0x37)

extern void delay(unsigned int milliseconds);

int main(void) {
    DDRB |= 0x01;
    for (;;) {
        PORTB ^= 0x01;
        delay(500);
    }
}
