/*
 * Joins the slip configuration into one text key and either stores it for the account and species
 * or compares it, value by value, with the stored one. CarregaHomologacaoBoleto drives the work:
 * it resets the state, deletes the pair's old divergences, loads the pair's row into
 * HomologacaoBoleto and branches on its Homologado value. The helpers take account, species and
 * title from that shared record, so it must be filled before they run. The record is cleared on
 * the way out, while the divergence counter stays for ExisteDivergenciaHomologacaoBoleto to read.
 */
#include "U_ValidacaoHomologacaoBoleto.h"

#include "DBTables.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_KOVRA.h"

#include <QStringList>

namespace {

// The loaded homologation row plus the title being checked. An Id_homologacao_boleto of 0 means
// that no row was found for the pair.
struct THomologacaoBoleto {
  double Id_homologacao_boleto = 0;
  // A database NULL is kept as an invalid QVariant, whose text is empty. Empty and "0" both mean
  // still in homologation; other texts mean homologated.
  QVariant Homologado;
  QString Chave_boleto, Data_chave_boleto, Usuario_chave_boleto, Versao_chave_boleto, Descricao_conta;
  double Sequencial_titulo_receber = 0, Id_especie_cobranca = 0, sequencial_conta_corrente = 0;
};
THomologacaoBoleto HomologacaoBoleto;
// The account and species of the last check and the divergences it recorded for them.
double ContaVerificada = 0, EspecieVerificada = 0;
// Counts the inserts made since the last check began. It is reset at the start of a check and not
// by limpaRegistroHomologacao, so the answer outlives the record.
int DivergenciasRegistradas = 0;

// Where a key value comes from: S the slip query, F the financial parameters, P the slip
// parameters; the other three are texts handed in by the caller.
enum TOrigem { S, F, P, Observacao, Posto, Agencia };
// campo is null for the three caller texts, which are read from arguments and not from a dataset.
// rotulo is not part of the key; it names the setting in a divergence row.
struct TCampoChave {
  TOrigem origem;
  const char *campo;
  const char *rotulo;
};
// The key's values in their order; the agency entry stands for six values.
const TCampoChave CamposChave[] = {
    {S, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {S, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {S, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {S, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {S, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {S, "TAXA_ADICIONAL", "Taxa Adicional"},
    {S, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {S, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {S, "CARTEIRA", "Carteira"},
    {S, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {S, "ESPECIE_BOLETO", "Espécie Boleto"},
    {S, "NOME_CEDENTE", "Nome Cedente"},
    {S, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {S, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {S, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {S, "USO_BANCO_COBRANCA", "Uso Banco"},
    {S, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {S, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {S, "ACEITE_COBRANCA", "Aceite"},
    {S, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {S, "CODIGO_CEDENTE", "Código Cedente"},
    {S, "DIGITO_CEDENTE", "Dígito Cedente"},
    {S, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {S, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {S, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {S, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {S, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {S, "TIPO_CONTA", "Tipo Conta"},
    {S, "MULTA", "Multa"},
    {S, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {S, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {S, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {S, "CIP", "CIP"},
    {S, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {S, "DIAS_PROTESTO", "Dias Protesto"},
    {S, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {S, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {S, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {S, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {S, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {S, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {F, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {Observacao, nullptr, "Observação"},
    {Posto, nullptr, "Posto Agência"},
    {S, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {S, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {Agencia, nullptr, "Agencia Default"},
    {P, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {S, "NOSSO_NUMERO_INI", "Início Faixa"},
    {S, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {S, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {S, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {S, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};
// The order must match the six values inside DadosAgencia. They fill positions 47 to 52 of the
// key, so DESCONTO_ABATIMENTO_BOLETO comes at 53.
const char *const RotulosAgencia[] = {"Agencia Default",      "Dígito Agência Default", "Agência Correspondente",
                                      "Dígito Agência Correspondente", "Conta Correspondente",
                                      "Dígito Conta Correspondente"};

// The labels of the 58 positions.
QStringList Rotulos() {
  // Expands the single agency entry into its six labels so that label i describes piece i of a
  // split key: 52 plain entries plus 6 give 58.
  QStringList r;
  for (const TCampoChave &c : CamposChave) {
    if (c.origem != Agencia) {
      r << QString::fromUtf8(c.rotulo);
      continue;
    }
    for (const char *a : RotulosAgencia) r << QString::fromUtf8(a);
  }
  return r;
}

void limpaRegistroHomologacao() { HomologacaoBoleto = THomologacaoBoleto(); }

// Only the rows of the account and species under check: other accounts' results stay.
void limpaDivergenciasHomologacao(double conta, double especie) {
  // Runs at the start of a check, so the table holds the latest result for a pair and rows do not
  // pile up from slip to slip.
  auto q = NovaConsulta("DELETE FROM KOVRA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"
                        " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND ID_ESPECIE_COBRANCA = :ESPECIE");
  q->ParamByName("CONTA")->SetAsFloat(conta);
  q->ParamByName("ESPECIE")->SetAsFloat(especie);
  q->ExecSQL();
}

void carregaRegistroHomologacao(double conta, double especie) {
  // Fills the record only when a row exists. Without one the record stays as it was, so
  // limpaRegistroHomologacao has to run first for the id of 0 to mean "not found".
  auto q = NovaConsulta("SELECT * FROM KOVRA_FIN.HOMOLOGACAO_BOLETO"
                        " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND ID_ESPECIE_COBRANCA = :ESPECIE");
  q->ParamByName("CONTA")->SetAsFloat(conta);
  q->ParamByName("ESPECIE")->SetAsFloat(especie);
  q->Open();
  if (q->IsEmpty()) return;
  HomologacaoBoleto.Id_homologacao_boleto = q->FieldByName("ID_HOMOLOGACAO_BOLETO")->AsFloat();
  HomologacaoBoleto.Homologado = q->FieldByName("HOMOLOGADO")->IsNull() ? QVariant()
                                                                         : QVariant(q->FieldByName("HOMOLOGADO")->AsString());
  HomologacaoBoleto.Chave_boleto = q->FieldByName("CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Data_chave_boleto = q->FieldByName("DATA_CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Usuario_chave_boleto = q->FieldByName("USUARIO_CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Versao_chave_boleto = q->FieldByName("VERSAO_CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Id_especie_cobranca = especie;
  HomologacaoBoleto.sequencial_conta_corrente = conta;
}

// Account, species and title come from the shared record. The counter goes up after the insert, so
// an insert that throws is not counted.
void registraDivergenciaHomologacao(const QString &rotulo, const QString &antigo, const QString &novo) {
  auto q = NovaConsulta("INSERT INTO KOVRA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE,"
                        " ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO)"
                        " VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO)");
  q->ParamByName("CONTA")->SetAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
  q->ParamByName("ESPECIE")->SetAsFloat(HomologacaoBoleto.Id_especie_cobranca);
  q->ParamByName("TITULO")->SetAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
  q->ParamByName("CAMPO")->SetAsString(rotulo);
  q->ParamByName("ANTIGO")->SetAsString(antigo);
  q->ParamByName("NOVO")->SetAsString(novo);
  q->ExecSQL();
  ++DivergenciasRegistradas;
}

void comparaCamposHomologacao(const QStringList &gravados, const QStringList &atuais) {
  // With different lengths the positions no longer correspond, so a single divergence about the
  // quantity replaces the value-by-value comparison. The numbers recorded are the sizes less one:
  // 58 pieces are written as 57.
  if (gravados.size() != atuais.size()) {
    registraDivergenciaHomologacao("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE",
                                   QString::number(gravados.size() - 1), QString::number(atuais.size() - 1));
    Application->MessageBox("Houve Alteração na quantidade de registro que compõem a chave de homologação!",
                            ".:: Erro ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  const QStringList rotulos = Rotulos();
  // Compares the texts exactly, so "1,5" against "1,50" is a divergence. The bound on rotulos
  // keeps the label index valid when both keys are longer than the label list.
  for (int i = 0; i < atuais.size() && i < rotulos.size(); ++i)
    if (gravados[i] != atuais[i]) registraDivergenciaHomologacao(rotulos[i], gravados[i], atuais[i]);
}

// chaveAtual arrives as plain text; only the stored key is turned back by CriptografaTexto before
// both are split. The comparison is tied to version 1, the one layout that Rotulos describes.
void comparaChaveHomologacao(const QString &chaveAtual) {
  QString gravada;
  if (!HomologacaoBoleto.Chave_boleto.isEmpty()) CriptografaTexto("D", HomologacaoBoleto.Chave_boleto, {}, gravada);
  QStringList gravados, atuais;
  DivideTexto(gravada, "|", gravados);
  DivideTexto(chaveAtual, "|", atuais);
  if (HomologacaoBoleto.Versao_chave_boleto == "1") comparaCamposHomologacao(gravados, atuais);
}

void gravaChaveHomologacao(const QString &chave) {
  // One server time and one user are read up front, so the homologation row and its history row
  // carry the same values.
  const TDateTime agora = RetornaDataHoraServidor();
  const QString usuario = RetornaUsuario();
  bool numero = false;
  const int versao = HomologacaoBoleto.Versao_chave_boleto.toInt(&numero);
  auto u = NovaConsulta("UPDATE KOVRA_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :CHAVE,"
                        " HOMOLOGADO = DECODE(:VAZIO, 1, 0, HOMOLOGADO), DATA_CHAVE_BOLETO = :DATA,"
                        " USUARIO_CHAVE_BOLETO = :USUARIO, VERSAO_CHAVE_BOLETO = :VERSAO"
                        " WHERE ID_HOMOLOGACAO_BOLETO = :ID");
  u->ParamByName("CHAVE")->SetAsString(chave);
  // An empty Homologado sends 1 and the DECODE sets the column to 0; otherwise it sends 0 and the
  // column keeps its value. NULL thus becomes an explicit 0 with the first slip.
  u->ParamByName("VAZIO")->SetAsInteger(HomologacaoBoleto.Homologado.toString().isEmpty() ? 1 : 0);
  u->ParamByName("DATA")->SetAsDateTime(DateTimeToQDateTime(agora));
  u->ParamByName("USUARIO")->SetAsString(usuario);
  // A version that is not a number is stored as 1.
  u->ParamByName("VERSAO")->SetAsInteger(numero ? versao : 1);
  u->ParamByName("ID")->SetAsFloat(HomologacaoBoleto.Id_homologacao_boleto);
  u->ExecSQL();
  // The UPDATE overwrites the previous key, while this adds a row for each slip recorded, so the
  // history shows which titles took part.
  auto h = NovaConsulta("INSERT INTO KOVRA_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE,"
                        " ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)"
                        " VALUES (KOVRA_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :CONTA, :ESPECIE, 'B', :TITULO, :USUARIO, :DATA)");
  h->ParamByName("CONTA")->SetAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
  h->ParamByName("ESPECIE")->SetAsFloat(HomologacaoBoleto.Id_especie_cobranca);
  h->ParamByName("TITULO")->SetAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
  h->ParamByName("USUARIO")->SetAsString(usuario);
  h->ParamByName("DATA")->SetAsDateTime(DateTimeToQDateTime(agora));
  h->ExecSQL();
}

}  // namespace

// The key depends on the order of CamposChave and on the text each field gives. Changing either
// makes keys already stored differ from new ones, and homologated accounts would then show
// divergences.
QString montaChaveHomologacaoBoleto(TDataSet *Boleto, TDataSet *ParametrosFinanceiros, TDataSet *ParametrosBoleto,
                                    const QString &DadosAgencia, const QString &PostoAgencia,
                                    const QString &Observacao) {
  QStringList valores;
  for (const TCampoChave &c : CamposChave) {
    switch (c.origem) {
      case S: valores << Boleto->FieldByName(c.campo)->AsString(); break;
      case F: valores << ParametrosFinanceiros->FieldByName(c.campo)->AsString(); break;
      case P: valores << ParametrosBoleto->FieldByName(c.campo)->AsString(); break;
      // The parameter Observacao hides the enumerator of the same name, so the case label needs
      // the :: qualifier.
      case ::Observacao: valores << Observacao; break;
      case Posto: valores << PostoAgencia; break;
      // Added as one element that already holds five separators: 53 elements in the list become 58
      // positions once joined.
      case Agencia: valores << DadosAgencia; break;
    }
  }
  return valores.join("|");
}

void CarregaHomologacaoBoleto(TDataSet *Boleto, TDataSet *ParametrosFinanceiros, TDataSet *ParametrosBoleto,
                              const QString &DadosAgencia, const QString &PostoAgencia, const QString &Observacao) {
  // The reset comes before the early returns, so a slip with no data or no homologation row cannot
  // inherit the previous slip's divergences.
  limpaRegistroHomologacao();
  ContaVerificada = EspecieVerificada = 0;
  DivergenciasRegistradas = 0;
  if (Boleto->IsEmpty()) return;
  // Its destructor clears the shared record on each later return and on exceptions, so that
  // nothing of this slip is left for the next check.
  struct Limpa {
    ~Limpa() { limpaRegistroHomologacao(); }
  } limpa;
  // The correspondent account, when there is one, is the account under check; otherwise it is the
  // default one. With a default of 12 and a correspondent of 30 the check runs for 30.
  const double conta = Boleto->FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull()
                           ? Boleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat()
                           : Boleto->FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsFloat();
  const double especie = Boleto->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
  ContaVerificada = conta;
  EspecieVerificada = especie;
  limpaDivergenciasHomologacao(conta, especie);
  carregaRegistroHomologacao(conta, especie);
  // An account and species without a homologation row are not checked: nothing is recorded and the
  // counter stays at 0.
  if (HomologacaoBoleto.Id_homologacao_boleto == 0) return;
  HomologacaoBoleto.Sequencial_titulo_receber = Boleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  // Rows with no version, or with "0", are treated as version 1. This must precede building,
  // comparing and storing the key, since all three look at the version.
  if (HomologacaoBoleto.Versao_chave_boleto.isEmpty() || HomologacaoBoleto.Versao_chave_boleto == "0")
    HomologacaoBoleto.Versao_chave_boleto = "1";
  QString chave, embaralhada;
  if (HomologacaoBoleto.Versao_chave_boleto == "1")
    chave = montaChaveHomologacaoBoleto(Boleto, ParametrosFinanceiros, ParametrosBoleto, DadosAgencia, PostoAgencia,
                                        Observacao);
  if (!chave.isEmpty()) CriptografaTexto("E", chave, {}, embaralhada);
  const QString homologado = HomologacaoBoleto.Homologado.toString();
  if (homologado != "0" && !homologado.isEmpty()) {
    // Homologated without a key ever recorded: nothing to diverge from.
    if (!HomologacaoBoleto.Chave_boleto.isEmpty()) comparaChaveHomologacao(chave);
    return;
  }
  // Reached while the account is still in homologation. Each slip replaces the stored key, so the
  // last one before homologation becomes the reference for later comparisons.
  gravaChaveHomologacao(embaralhada);
  Application->MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
}

bool ExisteDivergenciaHomologacaoBoleto() { return DivergenciasRegistradas > 0; }
