/*
 * Builds a two-column sheet of captions and data-bound texts from the Campos table, one pair per
 * row of the table. The texts are bound to DS_TituloReceberGerado of the complementary dialog, so
 * that dialog must exist before this form is constructed, and the sheet follows whichever record
 * that source stands on. Nothing here loads or writes data, and the base form's search, detail and
 * print buttons are hidden.
 */
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include <DBCtrls.h>

#include "C_FormKit.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza *F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza = nullptr;

namespace {

struct TRotuloCampo {
  const char *rotulo, *campo;
};
// Label and column, in two columns of the form.
const TRotuloCampo Campos[] = {
    {"Chave", "SEQUENCIAL_TITULO_RECEBER"},
    {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
    {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
    {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
    {"Número", "NUMERO_TITULO"},
    {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
    {"Emitente", "EMITENTE"},
    {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
    {"Empenho", "DESCRICAO_EMPENHO"},
    {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"},
    {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
    {"Banco", "NOME_BANCO"},
    {"Conta Corrente", "NOME_CONTA_CORRENTE"},
    {"Emissão", "DATA_EMISSAO"},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
    {"Vencimento", "DATA_VENCIMENTO"},
    {"Moeda", "DESCRICAO_INDICE"},
    {"Valor", "VALOR"},
    {"Multa %", "MULTA"},
    {"Mora Diária R$", "MORA_DIARIA"},
    {"Desconto", "DESCONTO"},
    {"Abatimento", "ABATIMENTO"},
    {"Valor Atualizado", "VALOR_ATUALIZADO"},
    {"Nº Título Banco", "NUMERO_TITULO_BANCO"},
    {"Observação", "DESC_OBSERVACAO"},
};

}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent *AOwner)
    : TF_Consult_Form5(AOwner) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza");
  SetCaption("Detalhes Título Receber");
  SetClientWidth(900);
  SetClientHeight(430);
  for (TSpeedButton *b : {B_Localiza, b_detalhe, b_imprime}) b->SetVisible(false);
  TDataSource *ds = F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar->DS_TituloReceberGerado;
  int i = 0;
  for (const TRotuloCampo &c : Campos) {
    // Slots 0 to 12 fill the left column and later ones the right, 28 pixels apart: slot 12 lies
    // at y 388, and slot 13 starts again at y 52 with x 470.
    const int x = i < 13 ? 12 : 470, y = 52 + (i < 13 ? i : i - 13) * 28;
    auto *rotulo = CriaRotulo(this, this, QString("lbl") + c.campo, QString::fromUtf8(c.rotulo), x, y, 136);
    auto *texto = CreateControl<TDBText>(this, this, QString("txt") + c.campo);
    texto->SetDataSource(ds);
    texto->SetDataField(c.campo);
    texto->SetBounds(x + 140, y, 300, 18);
    // The hidden pair is still created, but it takes no slot, so the next pair lands on the same
    // position and leaves no gap.
    if (QString(c.campo) == "DESCRICAO_OBJETO_CUSTO") {
      rotulo->SetVisible(false);
      texto->SetVisible(false);
    } else {
      ++i;
    }
  }
}
