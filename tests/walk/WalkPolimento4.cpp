// The tax authority out of reach, as the clerk meets it: a stand-alone note he types and
// closes, then "e&Doc" while the authority's server is down. The status query and the send
// tell him in Portuguese which server could not be reached and why; the note, never sent, is
// in typing again and goes out once the authority is back.
#include "DiaDoFaturista.h"

namespace {

const QString Avulsa = "F_Nota_Avulsa", Detalhe = "F_Nota_Avulsa_Detalhe", Edoc = "F_eDoc_Nativo";

class WalkPolimento4 : public DiaDoFaturista {};

TEST_F(WalkPolimento4, EnvioComAAutoridadeForaDoArDizEmPortuguesQueAConexaoFoiRecusada) {
  Caminha([this](Clerk &c) {
    const QString numero = DigitaNotaAvulsa(c, "fora-do-ar");
    c.Click(Detalhe, "b_conferir_nota");
    c.Gone(Detalhe);
    const QString nota = "(select n.id_nota_fiscal from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s using "
                         "(sequencial_nota_saida) where s.origem = 'M' and s.nota_saida = " + numero + " and s.serie = '1')";

    c.Step("fora-do-ar-status");
    Autoridade().Down();
    c.ClickCell(Avulsa, "DBGrid1", "Documento", numero, "Documento");
    c.Click(Avulsa, "b_eDoc");
    c.Window(Edoc);
    const QString recusa = QString("Não foi possível conectar a 127.0.0.1:%1: conexão recusada").arg(Autoridade().Port());
    // the service's status first: its labels and the log say it could not be asked
    if (!c.Enabled(Edoc, "btnAtualizaStatus")) c.Fail("\"Atualiza\" está desabilitado");
    c.Click(Edoc, "btnAtualizaStatus");
    c.WaitFor([&] { return c.Text(Edoc, "RichProgresso").contains(recusa); }, "a recusa da consulta do status", 60000);
    EXPECT_TRUE(c.Text(Edoc, "RichProgresso")
                    .contains("Não foi possível verificar o status do serviço: NFeStatusServico4 em https://127.0.0.1:"))
        << c.Text(Edoc, "RichProgresso").toStdString();
    EXPECT_EQ(c.Text(Edoc, "lblSefaz"), "Não foi possível verificar o status do serviço");
    c.Grab();

    c.Step("fora-do-ar-envio");
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return c.Text(Edoc, "RichProgresso").contains("NFeAutorizacao4 em "); },
              "a recusa da conexão no registro do envio", 60000);
    const QString registro = c.Text(Edoc, "RichProgresso");
    for (const char *ingles : {"Socket", "Connection", "refused", "Espd", "TspdNFe"})
      EXPECT_FALSE(registro.contains(ingles)) << ingles << "\n" << registro.toStdString();
    EXPECT_TRUE(registro.contains("NFeAutorizacao4 em https://127.0.0.1:" + QString::number(Autoridade().Port()) +
                                  "/ws/NFeAutorizacao4: " + recusa))
        << registro.toStdString();
    // the lot never reached the authority: the note is in typing again, free for another send
    // (in contingency, should the authority stay down), and the log says so
    EXPECT_EQ(Banco("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota), "D");
    EXPECT_TRUE(registro.contains("Nenhuma nota foi enviada: as notas voltaram para Digitação")) << registro.toStdString();
    c.Grab();

    // the authority back: the same note goes out and is authorised
    c.Step("fora-do-ar-de-volta");
    Autoridade().Up();
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return Banco("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota) == "A"; },
              "a nota autorizada com a autoridade de volta", 60000);
    c.Answer("Não há boletos a serem impressos!", "OK");  // the note has no slip title
    c.Grab();
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

}  // namespace
