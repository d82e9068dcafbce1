/*
 * Builds the field descriptions that several registers put in their own lists, and tidies an
 * address row before it is checked. A description is returned by value, and its check captures
 * nothing: it reads the row it is handed and answers with an empty text to accept or with the
 * message to show. Checks that depend on a second field name it in VerificaComMudancaDe.
 * NormalizaEndereco has to come first, since the state is compared in capitals.
 */
#include "Campos.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

namespace {
// The 27 federative units plus EX, which stands for an address abroad. The comparison is exact, so
// "go" or "GO " is refused unless it was normalized before.
const QStringList Estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "EX"};
}  // namespace

TCampoCadastro CampoPessoa() {
  return {.Campo = "TIPO_PESSOA",
          .Rotulo = "Pessoa",
          .Largura = 320,
          .Tipo = TTipoCampo::Opcoes,
          .Opcoes = {"Jurídica", "Física"},
          .Valores = {"J", "F"},
          .Obrigatorio = true};
}

TCampoCadastro CampoCnpjCpf() {
  return {.Campo = "CGC",
          .Rotulo = "CNPJ/CPF",
          .Largura = 180,
          .Obrigatorio = true,
          .Verifica = [](TDataSet *l) {
            return VerificaCnpjCpf(l->FieldByName("CGC")->AsString(), l->FieldByName("TIPO_PESSOA")->AsString());
          },
          .VerificaComMudancaDe = {"TIPO_PESSOA"}};
}

TCampoCadastro CampoUF() {
  return {.Campo = "UF",
          .Rotulo = "UF",
          .Largura = 50,
          .Obrigatorio = true,
          .Verifica = [](TDataSet *l) {
            const QString uf = l->FieldByName("UF")->AsString();
            return Estados.contains(uf) ? QString() : QString("UF inválida: %1.").arg(uf);
          }};
}

TCampoCadastro CampoInscricaoEstadual() {
  return {.Campo = "INSCRICAO_ESTADUAL",
          .Rotulo = "Inscrição Estadual",
          .Largura = 180,
          .Verifica = [](TDataSet *l) {
            return VerificaInscricaoEstadual(l->FieldByName("INSCRICAO_ESTADUAL")->AsString(),
                                             l->FieldByName("UF")->AsString());
          },
          .VerificaComMudancaDe = {"UF"}};
}

TCampoCadastro CampoCep() {
  return {.Campo = "CEP",
          .Rotulo = "CEP",
          .Largura = 100,
          .Mascara = "00000-000;1;_",
          .Obrigatorio = true,
          .Verifica = [](TDataSet *l) {
            const QString cep = l->FieldByName("CEP")->AsString(), uf = l->FieldByName("UF")->AsString();
            // Both joins must hold: a CEP whose city is missing, or whose city has no municipality
            // code, comes back empty and gets the same message as an unknown CEP.
            auto cidade = AbreConsulta("SELECT CI.DESCRICAO, CI.UF FROM KOVRA_FIN.CEP CE\n"
                                       "  JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                                       " WHERE CE.CEP = :CEP AND CI.CODIGO_MUNICIPIO_IBGE IS NOT NULL",
                                       {{"CEP", cep}});
            if (cidade->IsEmpty()) return QString("CEP não cadastrado: %1 (cadastre o CEP e sua cidade em Cadastros › CEPs).").arg(cep);
            // the notes send the CEP's city, whose code the authority checks against the state
            const QString ufCidade = cidade->FieldByName("UF")->AsString();
            // EX goes with whatever city the CEP has. Otherwise a CEP of a city in GO on a row
            // with UF SP is refused, naming both states. The four values go in one arg call, so a
            // percent sign in a city's name is not taken for a placeholder.
            return uf == ufCidade || uf == "EX"
                       ? QString()
                       : QString("O CEP %1 é de %2-%3, não da UF %4.")
                             .arg(cep, cidade->FieldByName("DESCRICAO")->AsString(), ufCidade, uf);
          },
          .VerificaComMudancaDe = {"UF"}};
}

void NormalizaEndereco(TDataSet *Linha) {
  // a CNPJ or CPF typed as bare digits is kept, and listed, in its mask like the others
  TField *cgc = Linha->FieldByName("CGC");
  QString digitos = SoDigitos(cgc->AsString());
  const bool fisica = Linha->FieldByName("TIPO_PESSOA")->AsString() == "F";
  // The first test holds just when nothing but digits was typed; a number already in its mask
  // differs from its digits and stays untouched. The length must fit the kind of person, 11 for
  // "F" and 14 otherwise, so 14 digits on an "F" row are left as typed.
  if (digitos == cgc->AsString().trimmed() && digitos.size() == (fisica ? 11 : 14))
    cgc->SetAsString(fisica ? FormataCPF(digitos) : FormataCNPJ(digitos));
  TField *uf = Linha->FieldByName("UF");
  uf->SetAsString(uf->AsString().trimmed().toUpper());
  TField *cidade = Linha->FieldByName("CIDADE");
  // A city that was typed wins; the lookup below serves a blank one, and leaves it blank when the
  // CEP has no city.
  if (!cidade->AsString().trimmed().isEmpty()) return;
  auto q = AbreConsulta("SELECT CI.DESCRICAO FROM KOVRA_FIN.CEP CE JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                        " WHERE CE.CEP = :CEP",
                        {{"CEP", Linha->FieldByName("CEP")->AsString()}});
  if (!q->IsEmpty()) cidade->SetAsString(q->FieldByName("DESCRICAO")->AsString());
}
