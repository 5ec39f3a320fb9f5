/* SPDX-License-Identifier: MIT */
/* The parts of the C demo. Each prints its tour of one container family and
 * returns how many reports it made on purpose. */
#ifndef DEMO_H
#define DEMO_H

unsigned demo_aulonord(void);
unsigned demo_apunorde(void);
unsigned demo_orid(void);
unsigned demo_cadenas(void);
unsigned demo_apunorid(void);

#endif /* DEMO_H */
