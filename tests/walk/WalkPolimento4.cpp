// The tax authority out of reach, as the clerk meets it: a stand-alone note he types and
// closes, then "e&Doc" while the authority's server is down. The status query and the send
// tell him in Portuguese which server could not be reached and why; the note, never sent, is
// in typing again and goes out once the authority is back, or, the authority staying down, in
// EPEC through the national environment. The branch's clerk meets the same on the document
// manager, whose server is refused the connection by the state and registers the EPEC at the
// national environment.
#include "DiaDoFaturista.h"
#include "FakeManagerEdoc.h"
#include "FiscalFixtures.h"
#include "XmlSchema.h"

#include <QDir>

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
    // the note has no slip title: the send says so as information, no error
    EXPECT_FALSE(c.Answer("Não há boletos a serem impressos !", "OK").contains("Erro"));
    c.Grab();
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

// The authority stays down: the note refused for the connection goes out in EPEC to the
// national environment, its contingency DANFE is printed, and once the authority is back
// "Resolve" transmits it and it ends authorised.
TEST_F(WalkPolimento4, ComAAutoridadeForaDoArANotaSaiEmEPECEDepoisEAutorizada) {
  Caminha([this](Clerk &c) {
    const QString numero = DigitaNotaAvulsa(c, "epec");
    c.Click(Detalhe, "b_conferir_nota");
    c.Gone(Detalhe);
    const QString nota = "(select n.id_nota_fiscal from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s using "
                         "(sequencial_nota_saida) where s.origem = 'M' and s.nota_saida = " + numero + " and s.serie = '1')";
    const auto daNota = [&](const QString &coluna) {
      return Banco("select " + coluna + " from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota);
    };

    c.Step("epec-envio-recusado");
    Autoridade().Down();
    c.ClickCell(Avulsa, "DBGrid1", "Documento", numero, "Documento");
    c.Click(Avulsa, "b_eDoc");
    c.Window(Edoc);
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return c.Text(Edoc, "RichProgresso").contains("Nenhuma nota foi enviada"); },
              "a recusa da conexão no registro do envio", 60000);
    EXPECT_EQ(daNota("situacao"), "D");
    c.Grab();

    // the clerk turns to EPEC, with its reason
    c.Step("epec-modo");
    c.Choose(Edoc, "comboModo", "EPEC");
    c.Answer("Deseja realmente mudar o Modo de Transmissão?", "Sim");
    c.Answer("Modo de Emissão alterado com sucesso para Contingência EPEC", "OK");
    if (!c.Visible(Edoc, "GroupBoxMotivo")) c.Fail("o motivo da contingência não aparece");
    c.Choose(Edoc, "ComboBoxMotivoContingencia", "Falha de comunicação com a SEFAZ");
    c.Grab();

    c.Step("epec-envio");
    const size_t pedidos = Autoridade().Requests().size();
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return c.Text(Edoc, "RichProgresso").contains("NFe emitida em Contingência EPEC"); },
              "a nota registrada em EPEC", 60000);
    const QString registro = c.Text(Edoc, "RichProgresso");
    // the EPEC event went to the national environment, which registered it, and nothing reached the state
    bool nacional = false;
    const auto feitos = Autoridade().Requests();
    for (size_t i = pedidos; i < feitos.size(); ++i) {
      EXPECT_TRUE(feitos[i].National) << feitos[i].Path.toStdString();
      if (feitos[i].National && feitos[i].Message.contains("<tpEvento>110140</tpEvento>")) nacional = true;
    }
    EXPECT_TRUE(nacional) << registro.toStdString();
    // the note waits in EPEC, the mode and its reason kept on it, its XML that of a type-4 note
    EXPECT_EQ(daNota("situacao || ' ' || forma_emissao || ' ' || substr(chave_acesso, 35, 1)"), "P 4 4");
    EXPECT_EQ(daNota("motivo_contingencia"), "Falha de comunicação com a SEFAZ");
    EXPECT_TRUE(registro.contains("será transmitida quando a SEFAZ voltar")) << registro.toStdString();
    const QString xml = daNota("arquivo_nfe");
    EXPECT_TRUE(xml.contains("<tpEmis>4</tpEmis>")) << xml.toStdString();
    EXPECT_EQ(ValidateXml(xml.toUtf8(), QDir(SchemaDir()).filePath("nfe/nfe_v4.00.xsd")), QStringList());
    c.WaitFor([&] { return c.Text(Edoc, "DBTextMODO").contains("EPEC"); }, "o modo EPEC na nota", 10000);
    c.WaitFor([&] { return c.Text(Edoc, "DBTextSITUACAO_NOTA") == "Em Processamento"; }, "a nota em processamento", 10000);
    c.Grab();

    // its contingency DANFE, printed
    c.Step("epec-danfe");
    const QStringList antes = Impressos();
    c.Click(Edoc, "btnImprime");
    c.Answer("Documentos impressos na impressora padrão!", "OK");
    QString pdf;
    for (const QString &f : NovosImpressos(c, antes, "o DANFE em contingência"))
      if (f.endsWith(".pdf")) pdf = f;
    const QString folha = FolhaImpressa(pdf, "danfe-epec");
    for (const char *texto : {"DANFE", "CHAVE DE ACESSO", "NATUREZA DA OPERAÇÃO", "DESTINATÁRIO / REMETENTE",
                              "DANFE impresso em contingência - EPEC regularmente recebida pela Receita Federal do Brasil",
                              "SEM VALOR FISCAL", "Entrada em contingência:",
                              // the reason as the component writes it, without accents
                              "Justificativa: Falha de comunicacao com a SEFAZ"})
      EXPECT_TRUE(folha.contains(texto)) << texto << "\n" << folha.toStdString();
    EXPECT_FALSE(folha.contains("PROTOCOLO DE AUTORIZAÇÃO DE USO")) << folha.toStdString();

    // the authority back: in Normal, "Resolve" transmits the note, authorised
    c.Step("epec-resolve");
    Autoridade().Up();
    c.Choose(Edoc, "comboModo", "Normal");
    c.Answer("Deseja realmente mudar o Modo de Transmissão?", "Sim");
    c.Answer("Modo de Emissão alterado com sucesso para Normal", "OK");
    c.Click(Edoc, "btnResolve");
    c.WaitFor([&] { return daNota("situacao") == "A"; }, "a nota em EPEC autorizada", 60000);
    // the note has no slip title: the send says so as information, no error
    EXPECT_FALSE(c.Answer("Não há boletos a serem impressos !", "OK").contains("Erro"));
    EXPECT_EQ(daNota("forma_emissao"), "4");
    EXPECT_EQ(Autoridade().NoteState(daNota("chave_acesso")), "100");
    EXPECT_TRUE(daNota("arquivo_nfe").contains("<nProt>")) << daNota("arquivo_nfe").toStdString();
    EXPECT_EQ(ValidateXml(daNota("arquivo_nfe").toUtf8(), QDir(SchemaDir()).filePath("nfe/procNFe_v4.00.xsd")),
              QStringList());
    c.Grab();
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

// The branch's load list 160003 on the document manager, the state's authority down: "Envia"
// is refused for the connection and the notes are in typing again; in EPEC with its reason the
// server registers each note's EPEC at the national environment and keeps the note for the
// state, the notes in processing in form 4; "Imprime" has the server print their contingency
// DANFE; once the authority is back, "Resolve" in Normal has them transmitted and authorised.
TEST_F(WalkPolimento4, PeloGerenciadorComAAutoridadeForaDoArORomaneioSaiEmEPECEDepoisEAutorizado) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  auto gerenciador = std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"));
  // the server's fiscal engine signs for the branch and talks to the authority's stand-ins
  gerenciador->UseFiscalEngine({programa.filePath("nfeConfig.ini"), "11222333000262", "MT", certs.a1, certs.password,
                                sandboxDados.filePath("managerdoc/pdf"), {}, {}, {}});
  Caminha([&](Clerk &c) {
    const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1", Edoc = "F_eDoc", Notas = "GridRomaneio";
    const QString situacoes = "select string_agg(situacao || forma_emissao || substr(chave_acesso, 35, 1), ',' order by "
                              "id_nota_fiscal) from kovra_nfe.nota_fiscal where id_nota_fiscal between 160031 and 160033";
    const auto registro = [&] { return c.Text(Edoc, "RichProgresso"); };

    c.Step("gerenciador-fora-do-ar-envio");
    Autoridade().Down();
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", "( 02) FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA");
    for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, true);
    c.Click(Fat, "B_Localiza");
    venda::MarcaSo(c, "160003");
    c.Click(Fat, "b_eDoc");
    c.Window(Edoc);
    c.SeeInGrid(Edoc, Notas, "Número", "160033");
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "D11,D11,D11"; }, "as notas de volta em digitação", 90000);
    c.WaitFor([&] { return c.Enabled(Edoc, "btnEnvia"); }, "o fim do envio", 60000);
    // the log names the state's service and the refused connection, in Portuguese
    EXPECT_TRUE(registro().contains("Falha de comunicação com a SEFAZ: NFeAutorizacao4 em https://127.0.0.1:" +
                                    QString::number(Autoridade().Port())))
        << registro().toStdString();
    EXPECT_TRUE(registro().contains("conexão recusada")) << registro().toStdString();
    EXPECT_EQ(c.Column(Edoc, Notas, "Situação"), QStringList({"Em Digitação", "Em Digitação", "Em Digitação"}));
    c.Grab();

    c.Step("gerenciador-epec-modo");
    c.Choose(Edoc, "comboModo", "EPEC");
    c.Answer("Deseja realmente mudar o Modo de Transmissão?", "Sim");
    c.Answer("Modo de Emissão alterado com sucesso para Contingência EPEC", "OK");
    EXPECT_EQ(gerenciador->Mode("nfe"), "EPEC");
    if (!c.Visible(Edoc, "GroupBoxContingencia")) c.Fail("o motivo da contingência não aparece");
    c.Choose(Edoc, "ComboBoxMotivoContingencia", "Falha de comunicação com a SEFAZ");
    c.Grab();

    c.Step("gerenciador-epec-envio");
    const size_t pedidos = Autoridade().Requests().size();
    c.Click(Edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "P44,P44,P44"; }, "as notas em EPEC", 90000);
    c.WaitFor([&] { return c.Enabled(Edoc, "btnEnvia"); }, "o fim do envio", 60000);
    for (const char *numero : {"160031", "160032", "160033"})
      EXPECT_TRUE(registro().contains(QString("NFe: %1 : NFe emitida em Contingência EPEC").arg(numero)))
          << registro().toStdString();
    // each EPEC went to the national environment, and nothing reached the state
    int epec = 0;
    const auto feitos = Autoridade().Requests();
    for (size_t i = pedidos; i < feitos.size(); ++i) {
      EXPECT_TRUE(feitos[i].National) << feitos[i].Path.toStdString();
      epec += feitos[i].Message.contains("<tpEvento>110140</tpEvento>");
    }
    EXPECT_EQ(epec, 3);
    EXPECT_EQ(Banco("select string_agg(distinct motivo_contingencia, ',') from kovra_nfe.nota_fiscal where "
                    "id_nota_fiscal between 160031 and 160033"),
              "Falha de comunicação com a SEFAZ");
    EXPECT_EQ(c.Column(Edoc, Notas, "Situação"),
              QStringList({"Em Processamento", "Em Processamento", "Em Processamento"}));
    c.Grab();

    // the contingency DANFE, printed by the server
    c.Step("gerenciador-epec-danfe");
    c.Click(Edoc, "btnImprime");
    c.Answer("Documentos impressos na impressora padrão!", "OK");
    const QString chave = Banco("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = 160031");
    const FakeEdocDocumento *impresso = nullptr;
    const auto documentos = gerenciador->Documents("nfe");
    for (const FakeEdocDocumento &d : documentos)
      if (d.chave == chave && d.situacao != "DESCARTADA") impresso = &d;
    ASSERT_NE(impresso, nullptr);
    EXPECT_EQ(impresso->impressoes.size(), 1);
    const QString folha = TextoDoPdf(impresso->pdf).simplified();
    for (const char *texto : {"DANFE", "CHAVE DE ACESSO",
                              "DANFE impresso em contingência - EPEC regularmente recebida pela Receita Federal do Brasil",
                              "Entrada em contingência:"})
      EXPECT_TRUE(folha.contains(texto)) << texto << "\n" << folha.toStdString();
    EXPECT_FALSE(folha.contains("PROTOCOLO DE AUTORIZAÇÃO DE USO")) << folha.toStdString();

    // the authority back: in Normal, "Resolve" has the server transmit them
    c.Step("gerenciador-epec-resolve");
    Autoridade().Up();
    c.Choose(Edoc, "comboModo", "Normal");
    c.Answer("Deseja realmente mudar o Modo de Transmissão?", "Sim");
    c.Answer("Modo de Emissão alterado com sucesso para Normal", "OK");
    c.Click(Edoc, "btnResolve");
    c.WaitFor([&] { return Banco(situacoes) == "A44,A44,A44"; }, "as notas em EPEC autorizadas", 90000);
    c.WaitFor([&] { return c.Enabled(Edoc, "btnResolve"); }, "o fim do Resolve", 60000);
    EXPECT_EQ(Autoridade().NoteState(chave), "100");
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal between 160031 and 160033 and "
                    "numero_protocolo is not null and arquivo_nfe like '<nfeProc%<tpEmis>4</tpEmis>%<nProt>%'"),
              "3");
    const QString xml = Banco("select arquivo_nfe from kovra_nfe.nota_fiscal where id_nota_fiscal = 160031");
    EXPECT_EQ(ValidateXml(xml.toUtf8(), QDir(SchemaDir()).filePath("nfe/procNFe_v4.00.xsd")), QStringList());
    EXPECT_EQ(c.Column(Edoc, Notas, "Situação"), QStringList({"Autorizada", "Autorizada", "Autorizada"}));
    c.Grab();
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

}  // namespace
