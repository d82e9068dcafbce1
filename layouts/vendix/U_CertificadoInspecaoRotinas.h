#pragma once
// The routines Vendix's certificate and guide layouts share, each on the form it is given.
#include <QDate>
#include <QString>
#include <QVariant>

class TEdit;
class TContextoCertificado;
class TContextoCertificadoAvulso;

namespace LayoutsVendix {

// The billing method is "METODO_C" (calculo_faturamento).
bool MetodoC();
// Consignee and destination of the current report row into the _Fim fields (under METODO_C
// the _Ini fields from the first row's first); once per run (while ChecouDiversos is false)
// decides ImprimeDiversos: both differ and two or more documents print.
void VerificaDiversosImpressao(TContextoCertificado &F);
// Carriage returns and line feeds among the first n characters (n the length without outer
// blanks) become blanks; the text keeps its length.
QString RemoveQuebraLinha(TContextoCertificado &F, const QString &Texto);
QString RemoveQuebraLinha(TContextoCertificadoAvulso &F, const QString &Texto);

// The edit's text when its trimmed text is not empty, else the current report row's column.
QString DigitadoOu(TContextoCertificado &F, TEdit *Edit, const char *Coluna);
// The company's billing date (pkg_nota_saida.data_faturamento); none when the database has
// none or fails to say.
QDate DataFaturamento(TContextoCertificado &F, int Empresa);
// The issue date typed, else the one given.
QDate DataEmissaoOu(TContextoCertificado &F, const QDate &Senao);
// The block that stamps the batches of the orders the condition on IP names whose plant is
// the order's company's with :TIPO_DOCUMENTO and :NUMERO_DOCUMENTO; the marks go before the
// select's and the update's tables.
QString SqlCarimboLotes(const QString &MarcaSelect, const QString &MarcaUpdate, const QString &Pedidos);
// The seal time as the long time text; none (an invalid value) for a time of 0.
QVariant HoraLacre(TContextoCertificado &F);

// Q_SIF opened anew, its plants' numbers on RDprint1's line, each after that text, the first
// at the column and every next five columns on.
void ImprimeSifs(TContextoCertificado &F, int Linha, int Coluna, const QString &Antes);
// The current report row's order observation, when not blank, in at most two pieces of 82
// (each trimmed, without line breaks) on that line and the next.
void ImprimeObservacaoPedido(TContextoCertificado &F, int Linha, int Coluna);

// The closing blocks of the Ganfiro guide, the Osmira certificate, the guide form with the
// Osmira texts and the Astura guide, on RDprint1 from the current report row, every column
// from Col. They print Total_Peso and Total_Quantidade (under METODO_C the Ganfiro and Osmira
// blocks first take them from the layout's running Total_Formulario_Peso and _Qtde).
void ImprimeTotaisGuiaTransitoGanfiro(TContextoCertificado &F);
// The Osmira guide's block: the Ganfiro guide's content on its own lines; outside METODO_C
// the SIF numbers follow an "S.I.F." label, under METODO_C the origin and two slices of the
// order's observation print.
void ImprimeTotaisGuiaTransitoOsmira(TContextoCertificado &F);
void ImprimeTotaisCertificadoSanitarioOsmira(TContextoCertificado &F);
void ImprimeTotaisFormularioGuia(TContextoCertificado &F);
void ImprimeTotaisGuiaTransitoAstura(TContextoCertificado &F);

}  // namespace LayoutsVendix
