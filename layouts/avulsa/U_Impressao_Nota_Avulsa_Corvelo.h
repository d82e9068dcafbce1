#pragma once
#include <Classes.h>
#include <RDprint.h>

// Corvelo's continuous form for stand-alone notes: the listed notes written as 36-line sheets
// of text to "Nota.txt" in the current folder and sent raw to the port PRN; the printer it
// gets is left alone. Each note starts on a sheet of its own; twelve lines of items,
// discounts and installments a sheet, carried over further sheets. The notes are marked
// printed only once the port took the file, all in one transaction; a file that cannot be
// written or a port that refuses it raises an error naming it, and nothing is marked.
void impressao_nota_avulsa_corvelo(TComponent *Chamador, TRDprint *RDprint);
