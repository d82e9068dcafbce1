// Built only while the MDF-e tab's unit is not in the tree: the send and resolve of that
// tab stop here naming what is missing.
#include "U_eDoc.h"

TQuery *TF_eDoc::selecionarMDFe() { EdocNaoDisponivel("A seleção de MDF-e (aba MDFe)"); }
