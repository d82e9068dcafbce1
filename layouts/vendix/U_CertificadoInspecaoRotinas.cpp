#include "U_CertificadoInspecaoRotinas.h"

#include "U_CertificadoInspecao.h"
#include "U_KOVRA.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {

bool MetodoC() { return RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C"; }

void VerificaDiversosImpressao(TF_CertificadoInspecao &F) {
  if (MetodoC()) {
    F.Consignatario_Ini = F.Consignatario_Primeiro;
    F.Destino_Ini = F.Destino_Primeiro;
  }
  F.Consignatario_Fim = F.Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  F.Destino_Fim = F.Q_Relatorio->FieldByName("DESTINO")->AsString();
  if (F.ChecouDiversos) return;
  F.ImprimeDiversos = F.Consignatario_Ini != F.Consignatario_Fim && F.Destino_Ini != F.Destino_Fim &&
                      F.Quantidade_Documentos >= 2;
  F.ChecouDiversos = true;
}

namespace {
// These blocks stand where the form's own blocks of the same names stand; the form's print
// the running totals. It is handed the totals these print, and gets its own back.
void BlocoDoFormulario(TF_CertificadoInspecao &F, bool CopiaSobMetodoC, void (TF_CertificadoInspecao::*Bloco)()) {
  if (CopiaSobMetodoC && MetodoC()) {
    F.Total_Quantidade = F.Total_Formulario_Qtde;
    F.Total_Peso = F.Total_Formulario_Peso;
  }
  const double quantidade = F.Total_Formulario_Qtde, peso = F.Total_Formulario_Peso;
  F.Total_Formulario_Qtde = F.Total_Quantidade;
  F.Total_Formulario_Peso = F.Total_Peso;
  struct Devolve {
    TF_CertificadoInspecao &f;
    double quantidade, peso;
    ~Devolve() {
      f.Total_Formulario_Qtde = quantidade;
      f.Total_Formulario_Peso = peso;
    }
  } devolve{F, quantidade, peso};
  (F.*Bloco)();
}
}  // namespace

QString DigitadoOu(TF_CertificadoInspecao &F, TEdit *Edit, const char *Coluna) {
  return Trim(Edit->Text()).isEmpty() ? F.Q_Relatorio->FieldByName(Coluna)->AsString() : Edit->Text();
}

QDate DataFaturamento(TF_CertificadoInspecao &F, int Empresa) {
  try {
    TQuery q(&F);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT Kovra_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual ");
    q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(Empresa);
    q.Open();
    if (q.Eof() || q.FieldByName("Data_Faturamento")->IsNull()) return {};
    return q.FieldByName("Data_Faturamento")->AsDateTime().date();
  } catch (const Exception &) {
    return {};
  }
}

QDate DataEmissaoOu(TF_CertificadoInspecao &F, const QDate &Senao) {
  return F.edit_data_emissao->Date() > QDate(1899, 12, 30) ? F.edit_data_emissao->Date() : Senao;
}

QString SqlCarimboLotes(const QString &MarcaSelect, const QString &MarcaUpdate, const QString &Pedidos) {
  return QString("BEGIN\n"
                 "FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA\n"
                 "              FROM KOVRA_FIS.EMPRESA E,\n"
                 "                   KOVRA_VEN.PEDIDO P,\n"
                 "                   KOVRA_VEN.ITEM_PEDIDO IP,\n"
                 "                   KOVRA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
                 "                   KOVRA_PCP.LOTE_ENTRADA LE\n"
                 "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                 "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                 "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
                 "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
                 "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
                 "               AND %3)\n"
                 " LOOP\n"
                 "   UPDATE %2KOVRA_PCP.LOTE_ENTRADA\n"
                 "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
                 "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
                 "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
                 " END LOOP;\n"
                 "END;")
      .arg(MarcaSelect, MarcaUpdate, Pedidos);
}

QVariant HoraLacre(TF_CertificadoInspecao &F) {
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  return hora.isValid() && (hora.hour() || hora.minute()) ? QVariant(TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)))
                                                         : QVariant();
}

void ImprimeTotaisGuiaTransitoGanfiro(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, true, &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoGanfiro);
}
void ImprimeTotaisGuiaTransitoOsmira(TF_CertificadoInspecao &F) {
  using T = TF_CertificadoInspecao;
  const bool m = MetodoC();
  if (m) {
    F.Total_Quantidade = F.Total_Formulario_Qtde;
    F.Total_Peso = F.Total_Formulario_Peso;
  }
  TQuery *r = F.Q_Relatorio;
  const QDate hoje = DateTimeToQDateTime(Date()).date();
  const QString origem = r->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString();
  const TValores valores{
      {"@PESO", F.Total_Peso},
      {"@QUANTIDADE", F.Total_Quantidade},
      {"@GRAUS", F.edGrau1->Text() + " " + F.edGrau2->Text()},
      {"@ORIGEM", !m                  ? QVariant()
                  : !origem.isEmpty() ? QVariant(origem)
                                      : QVariant(r->FieldByName("MARCA")->AsString() + " - S.I.F " +
                                                 r->FieldByName("SIF")->AsString())},
      {"@HORA", HoraLacre(F)},
      {"@VIAS", FormatFloat("00", F.edVias->Value())},
      {"@DIA", hoje.toString("dd")},
      {"@MES", RetornaMesExtenso(hoje.month())},
      {"@ANO", hoje.toString("yyyy")},
  };
  const short lv = m ? 31 : 32, cv = m ? 80 : 75, ld = m ? 34 : 33;
  TTabela tabela = {
      {23, 25, orEditOu, "NOTAS", &T::edit_notas},
      {23, 49, orEdit, "", &T::edSerie},
      {23, 71, orCampo, "@PESO", nullptr, ",0.000", 15},
      {23, 92, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {23, 107, orCampo, "@GRAUS"},
      {26, 31, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {26, 95, orDivisao, "REMETENTE", &T::edtRemetente},
      {27, 28, orDivisao, "MARCA", &T::edtMarca},
      {27, 98, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {28, 39, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {28, 97, orDivisao, "EMBARCADOR", &T::edtEmbarcador},
      {29, 30, orCampo, "MEIO_TRANSPORTE"},
      {29, 92, orDiversos, "DESTINO", &T::edit_destino},
      {30, 96, orCampo, "NUMERO_LACRE"},
      {31, 40, orCampo, "@HORA"},
      {lv, cv, orCampo, "@VIAS"},
      {ld, 45, orCampo, "CIDADE", nullptr, "", 24, 0, "", normal},
      {ld, short(m ? 90 : 86), orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {ld, short(m ? 100 : 96), orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {34, short(m ? 130 : 125), orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  if (!m) tabela.push_back({28, 52, orTexto, "S.I.F."});
  for (TCelula &c : tabela) c.somaCol = true;
  TValores comConsignatario = valores;
  comConsignatario["@CONSIGNATARIO"] = F.Consignatario_Ini;
  ImprimeTabela(F, tabela, comConsignatario);

  ImprimeSifs(F, 28, (m ? 52 : 58) + F.Col, m ? "," : " ");
  if (m) ImprimeObservacaoPedido(F, 32, 15 + F.Col);
}

void ImprimeSifs(TF_CertificadoInspecao &F, int Linha, int Coluna, const QString &Antes) {
  F.Q_SIF->Close();
  F.Q_SIF->Open();
  for (int coluna = Coluna; !F.Q_SIF->Eof(); F.Q_SIF->Next(), coluna += 5)
    F.RDprint1->ImpF(Linha, coluna, Antes + F.Q_SIF->FieldByName("SIF")->AsString(), comp17);
}

void ImprimeObservacaoPedido(TF_CertificadoInspecao &F, int Linha, int Coluna) {
  QString observacao = F.Q_Relatorio->FieldByName("OBSERVACAO_CERTIFICADO")->AsString();
  for (int linha = Linha; linha <= Linha + 1 && !Trim(observacao).isEmpty(); ++linha) {
    F.RDprint1->ImpF(linha, Coluna, RemoveQuebraLinha(F, Trim(observacao.left(82))), comp17);
    observacao.remove(0, 82);
  }
}

void ImprimeTotaisCertificadoSanitarioOsmira(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, true, &TF_CertificadoInspecao::ImprimeTotaisCertificadoSanitarioOsmira);
}
void ImprimeTotaisFormularioGuia(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, false, &TF_CertificadoInspecao::ImprimeTotaisFormularioGuia);
}
void ImprimeTotaisGuiaTransitoAstura(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, false, &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoAstura);
}

namespace {
QString SemQuebraLinha(const QString &Texto) {
  QString texto = Texto;
  int inicio = 0, fim = int(texto.size());
  while (inicio < fim && texto[inicio] == ' ') ++inicio;
  while (fim > inicio && texto[fim - 1] == ' ') --fim;
  for (int i = 0; i < fim - inicio && i < texto.size(); ++i)
    if (texto[i] == '\r' || texto[i] == '\n') texto[i] = ' ';
  return texto;
}
}  // namespace

QString RemoveQuebraLinha(TF_CertificadoInspecao &, const QString &Texto) { return SemQuebraLinha(Texto); }
QString RemoveQuebraLinha(TF_CertificadoInspecaoAvulsa &, const QString &Texto) { return SemQuebraLinha(Texto); }

}  // namespace LayoutsVendix
