#pragma once
// The fields that customers and carriers share, with their checks: the kind of person, the
// CNPJ/CPF, the state, the state registration and the postal code.
#include "Cadastro.h"

TCampoCadastro CampoPessoa();             // TIPO_PESSOA: "J" or "F"
TCampoCadastro CampoCnpjCpf();            // CGC, by the kind of person
TCampoCadastro CampoUF();                 // UF, a state of Brazil or EX
TCampoCadastro CampoInscricaoEstadual();  // INSCRICAO_ESTADUAL, by the state's rule
TCampoCadastro CampoCep();                // CEP, one of the postal codes the orders know
// Before the checks: a CNPJ/CPF typed as bare digits in its mask, the state in capitals, and the
// city of the postal code when none was typed.
void NormalizaEndereco(TDataSet *Linha);
