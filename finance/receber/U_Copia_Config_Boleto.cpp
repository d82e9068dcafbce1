/*
 * Asks for a destination bank and duplicates there the barcode type whose id the opener put in
 * idTipoCodBarOrigem. The bank is typed or searched for, and its name is shown beside the code. OK
 * checks that the bank exists, then runs one database block that copies the type and its fields
 * inside a transaction, so either everything is copied or nothing is.
 */
#include "U_Copia_Config_Boleto.h"

#include <Dialogs.h>

#include "C_PesquisaGlobal.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Copia_Config_Boleto");
  SetCaption("Copiar Configuração do Boleto de um Banco para Outro");
  SetBounds(0, 0, 520, 230);
  CriaRotulo(this, this, "Label1", "Banco Origem", 12, 52, 120);
  lbBancoOrigem = CriaRotulo(this, this, "lbBancoOrigem", {}, 130, 52, 370);
  CriaRotulo(this, this, "Label2", "Tipo CodBar", 12, 80, 120);
  lbTipoCodBar = CriaRotulo(this, this, "lbTipoCodBar", {}, 130, 80, 370);
  CriaRotulo(this, this, "Label3", "Banco Destino", 12, 112, 120);
  edtBanco = CreateControl<TNumEdit>(this, this, "edtBanco");
  edtBanco->SetDecimals(0);
  edtBanco->SetBounds(130, 108, 70, 22);
  b_banco = CreateControl<TSpeedButton>(this, this, "b_banco");
  b_banco->SetCaption("...");
  b_banco->SetHint("Pesquisa Banco");
  b_banco->SetBounds(202, 108, 22, 22);
  lbNomeBancoDestino = CriaRotulo(this, this, "lbNomeBancoDestino", {}, 230, 112, 270);
  b_banco->OnClick = [this](TComponent *s) { b_bancoClick(s); };
  edtBanco->OnExit = [this](TComponent *s) { edtBancoExit(s); };
  edtBanco->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_banco->Click();
  };
}

void TF_Copia_Config_Boleto::b_bancoClick(TComponent *) {
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KOVRA_FIN.BANCO\n"
      " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME");
  // The result is the second column of the statement, the bank code; the name in the first is what
  // the word search matches.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  if (escolhido.isNull()) return;
  edtBanco->SetValue(escolhido.toDouble());
  // Setting the value from code is not leaving the edit, so the exit handler is called here to
  // refresh the bank name.
  edtBancoExit(edtBanco);
}

void TF_Copia_Config_Boleto::edtBancoExit(TComponent *) {
  const double codigo = edtBanco->Value();
  // Zero, the empty edit, clears the name without a lookup; an unknown code gives a null result,
  // which also shows as blank.
  lbNomeBancoDestino->SetCaption(
      codigo == 0 ? QString() : RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, codigo).toString());
}

void TF_Copia_Config_Boleto::B_OKClick(TComponent *Sender) {
  TFilter::B_OKClick(Sender);
  const double destino = edtBanco->Value();
  if (RetornaCampo("KOVRA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", {}, destino).isNull()) {
    Application->MessageBox("Banco Destino informado (" + QString::number(destino, 'f', 0) + ") não encontrado !\n" +
                                "Informe um Banco válido!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  TDatabase *db = DataModule_Library->Database1;
  // A transaction already open is joined, and the commit or rollback below then ends it with
  // whatever else it holds. A failure to start one is outside the try and goes to the caller.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    // The new id is drawn before the inserts because the type and its fields share it: a type with
    // three fields gives one TIPO_CODBAR row and three CONFIG_BOLETO rows under the same V_NOVO.
    // An origin id that matches no type runs the loop zero times and copies nothing, without an
    // error.
    auto copia = NovaConsulta(
        "DECLARE\n"
        "  V_NOVO NUMBER;\n"
        "BEGIN\n"
        "  FOR T IN (SELECT DESCRICAO FROM KOVRA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ORIGEM) LOOP\n"
        "    SELECT KOVRA_FIN.SQ_TIPO_CODBAR.NEXTVAL INTO V_NOVO FROM DUAL;\n"
        "    INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
        "    VALUES (V_NOVO, :DESTINO, T.DESCRICAO, 0);\n"
        "    FOR C IN (SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO FROM KOVRA_FIN.CONFIG_BOLETO\n"
        "               WHERE ID_TIPO_CODBAR = :ORIGEM ORDER BY TIPO, ORDEM) LOOP\n"
        "      INSERT INTO KOVRA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM,\n"
        "        DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
        "      VALUES (KOVRA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, V_NOVO, :DESTINO, C.ORDEM, C.DESCRICAO, C.NOME_CAMPO,\n"
        "        C.POSICAO, C.TAMANHO, C.TIPO);\n"
        "    END LOOP;\n"
        "  END LOOP;\n"
        "END;");
    copia->ParamByName("ORIGEM")->SetAsFloat(idTipoCodBarOrigem);
    copia->ParamByName("DESTINO")->SetAsFloat(destino);
    copia->ExecSQL();
    db->Commit();
  } catch (const Exception &e) {
    if (db->InTransaction()) db->Rollback();
    Application->MessageBox("Problemas ao Copiar Tipo. Processo Cancelado!\n\n" + e.Message(), ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
  }
}
