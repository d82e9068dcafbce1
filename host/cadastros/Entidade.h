#pragma once
// The entity row (KOVRA_VEN.ENTIDADE) a customer or a carrier of the registers stands on:
// the orders find a customer by his entity's code, the notes and the freight documents
// read names, tax numbers and addresses from it. The registers keep it equal to their own
// row, in the save's transaction.
#include <initializer_list>

class TDataSet;

// Writes the entity of the register's row (its ID_ENTIDADE) with the row's name, tax numbers
// and address; Codigo is the entity's code. The columns
// read: RAZAO_SOCIAL, and when the row has them TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, UF,
// CIDADE, ENDERECO, NUMERO, BAIRRO, CEP, the trade name (a customer's NOME_FANTAZIA, an
// agent's NOME_FANTASIA), TELEFONE, E_MAIL.
void GravaEntidade(TDataSet *Linha, double Codigo);
// Writes the entity's address as the notes print and send it (KOVRA_VEN.ENTIDADE_ENDERECO):
// street, number, district, city and its code (by the CEP), CEP, state registration and
// phone of the row (ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, INSCRICAO_ESTADUAL, and TELEFONE when
// the row has it).
void GravaEnderecoEntidade(TDataSet *Linha);
// The row's E_MAIL as the entity's e-mail of those kinds (KOVRA_VEN.ENTIDADE_EMAIL: 'FA' billing,
// which the correction letters go to; 'FI' financial, which the slips go to); an address changed
// or emptied takes the old one away.
void GravaEmailsEntidade(TDataSet *Linha, std::initializer_list<const char *> Tipos);
// Before the checks of a register whose row stands on an entity with an address (a carrier, a
// supplier): the address as the register keeps it (NormalizaEndereco) and a new entity's id.
void NormalizaEntidadeComEndereco(TDataSet *Linha);
// After its row is written: its entity (under the entity's code, or the next one free) and the
// entity's address.
void GravaEntidadeComEndereco(TDataSet *Linha);
// Deletes the entity (its address and e-mails with it) when no row of another table names it by its id.
void ExcluiEntidadeSemUso(double Entidade);
// The code of the row's entity (its ID_ENTIDADE), or the next one free for an entity not yet written.
double CodigoEntidade(TDataSet *Linha);
// A new entity's id, and the next entity code free (above every entity's and customer's).
double NovaEntidade();
double ProximoCodigoEntidade();
