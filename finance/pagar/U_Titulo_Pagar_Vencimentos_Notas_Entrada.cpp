/*
 * Builds the form wholly in code and runs it in two stages. The constructor wires query, data
 * source and grid but leaves the query closed, because the note's key is not known yet.
 * MostraVencimentosNotaEntrada puts the key in pb_Sequencial_Nota_Entrada before ShowModal, and
 * FormShow binds it and opens the query. A key set after the form is shown would come too late for
 * the list.
 */
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"

namespace {

// A title's origin under the name the lists give it.
const char *const OrigemNaLista =
    "DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas',\n"
    "  'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento')";

// Both halves of the UNION take their select list from here, so that number, order and types of
// the columns agree. The open amount is computed as of today's date without the time.
QString ColunasTitulo() {
  return QString("SELECT ") + OrigemNaLista +
         " ORIGEM, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE,\n"
         "  T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
         "  KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ABERTO,\n"
         "  KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n";
}

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
  SetCaption("Vencimentos da Nota de Entrada");
  SetBounds(0, 0, 860, 320);
  // The first half leaves out titles that have a due-date row of any note, not just this one. The
  // second half reaches titles through this note's rows, and UNION folds repeats: a title on two
  // rows of the note is listed once. The outer joins keep titles without a species.
  Q_VencimentosNotaEntrada = ConsultaNomeada(
      this, "Q_VencimentosNotaEntrada",
      "SELECT * FROM (" + ColunasTitulo() +
          "  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.ESPECIE_TITULO E\n"
          " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
          "   AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
          "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
          "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
          " UNION\n" +
          ColunasTitulo() +
          "  FROM KOVRA_MAT.VENCIMENTOS_NOTA V, KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.ESPECIE_TITULO E\n"
          " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
          "   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
          "   AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO) X\n"
          " ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR");
  Q_VencimentosNotaEntrada->AfterOpen = [](TDataSet *d) {
    // The fields are looked up by name, so the formats are set once the dataset is open.
    for (const char *c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  DS_VencimentosNotaEntrada = new TDataSource(this);
  DS_VencimentosNotaEntrada->SetName("DS_VencimentosNotaEntrada");
  DS_VencimentosNotaEntrada->SetDataSet(Q_VencimentosNotaEntrada);
  // The first string of each entry must match a column alias of ColunasTitulo.
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_VencimentosNotaEntrada,
                             {{"ORIGEM", "Origem", 120},
                              {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                              {"CODIGO_ESPECIE", "Espécie", 60},
                              {"NUMERO_TITULO", "Número Título", 110},
                              {"DATA_EMISSAO", "Emissão", 85},
                              {"DATA_VENCIMENTO", "Vencimento", 85},
                              {"VALOR", "Valor", 95},
                              {"VALOR_ABERTO", "Aberto", 95},
                              {"VALOR_LIQUIDADO", "Liquidado", 95}});
  DBGrid1->SetAlign(alClient);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  // Closed first so that a repeated showing runs again with the current key.
  Q_VencimentosNotaEntrada->Close();
  Q_VencimentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(pb_Sequencial_Nota_Entrada);
  Q_VencimentosNotaEntrada->Open();
}

void MostraVencimentosNotaEntrada(TComponent *Dono, double SequencialNotaEntrada) {
  if (SequencialNotaEntrada < 1) return;
  auto f = CreateScopedForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(Dono);
  f->pb_Sequencial_Nota_Entrada = SequencialNotaEntrada;
  f->ShowModal();
}
