// What a save of an incoming invoice refuses, and what it sets, over the categories of the demo:
// each case is a note that passes but for one thing, and the answer of its lookups.
#include "TelaFixture.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Gravacao_Regras.h"

#include <DBTables.h>

#include <functional>

namespace {

// A purchase of goods that every check lets through.
TNotaGravacao NotaQuePassa(const QDate &hoje) {
  // A case changes one or more of these fields afterwards, so a value set here reaches every case
  // that does not overwrite it. Changing one here can alter which check refuses a case, or the
  // text its message is compared with.
  TNotaGravacao n;
  n.inserindo = n.aberta = true;
  n.situacao = "A";
  n.serie = "1";
  n.emitente = "FRIGORIFICO MODELO";
  n.rotuloEmitente = "Fornecedor";
  // Only the supplier is marked as named; the case about the carrier has to mark that party
  // itself.
  n.parteInformada[ParteFornecedor] = true;
  n.codigoModelo = "55";
  n.chaveHabilitada = true;
  n.uf = "GO";
  // Issue and entry fall on the same day. The physical reception cases depend on this: a reception
  // dated before today is then also earlier than the issue, unless the case moves the issue back.
  n.dataEmissao = QDateTime(hoje, QTime(8, 0));
  n.dataEntrada = hoje;
  // The number is held in three fields. A case that changes it for the key comparison sets numero
  // and numeroInteiro together, while numeroTexto keeps the text.
  n.numero = n.numeroInteiro = 1234;
  n.numeroTexto = "1234";
  n.valorTotal = 100;
  return n;
}

// The lookups' answers; the defaults let the note through.
struct Respostas {
  // A case overrides only the answers it is about. Consultas returns these values as they stand,
  // without checking that they agree with one another.
  int duplicadas = 0;
  bool confirma = true;
  // Holds the one party reported inactive; left empty, all parties are active.
  std::optional<TParteNota> parteInativa;
  // Filled by Decide from the demo's category row before the case's own changes, and left empty
  // when the case's category is 0.
  std::optional<TCategoriaGravacao> categoria;
  // Three answers in one value: no value is a supplier missing or inactive, an empty text is an
  // active supplier without a DIFAL form, and any other text is the form to set on the note.
  std::optional<QString> fornecedor = QString();
  bool eletronico = false;
  // No value means the state is not registered, while 0 means it is registered without an
  // authority code. The two lead to different messages.
  std::optional<int> orgao = 52;
  QString cnpjEmitente = "12.345.678/0001-95";
  bool validaEmissao = false;
  int ordens = 0, recepcoes = 0;
  bool contaAceita = true, origemExiste = true;
  QString situacaoNfe = "D";
  // The number handed out when the decision takes one; the tests look for this same 5001 in the
  // decision and in the reception lookup.
  QVariant numero = 5001;
  std::optional<TConsultasGravacao::TTimbrado> timbrado;
  bool permissao = true;
  std::optional<TConsultasGravacao::TRecepcaoFisica> recepcaoFisica;
  bool pedeEquipamento = false, semBem = false, combustivelSemDados = false;
};

// Stands in for the database and the clerk: it answers from Respostas and records which questions
// were asked and with what, so that a test can also check that a lookup was not made.
class Consultas : public TConsultasGravacao {
public:
  // The answers are copied, so a later change to the caller's Respostas has no effect on this
  // object.
  explicit Consultas(const Respostas &r) : r(r) {}
  int Duplicadas() override { return r.duplicadas; }
  // All questions of a case get the same answer, and the kind of dialog is ignored. The texts are
  // kept in the order asked, which lets a test count them.
  bool Confirma(const QString &Pergunta, TMsgDlgType) override {
    perguntas << Pergunta;
    return r.confirma;
  }
  // An empty optional differs from any value, so without an inactive party this is true for all of
  // them. With ParteTransportadora set it is false for the carrier alone.
  bool ParteAtiva(TParteNota p) override { return r.parteInativa != p; }
  std::optional<TCategoriaGravacao> Categoria() override { return r.categoria; }
  std::optional<QString> FornecedorAtivo() override { return r.fornecedor; }
  bool ModeloEletronico() override { return r.eletronico; }
  std::optional<int> OrgaoSefaz() override { return r.orgao; }
  QString CNPJEmitente() override { return r.cnpjEmitente; }
  bool ValidaEmissaoCompra() override { return r.validaEmissao; }
  int OrdensPosteriores() override { return r.ordens; }
  int Recepcoes(bool DaOrigem, int) override {
    // Keeps which note's reception was asked for. It stays empty if the lookup is never made,
    // which is different from having been asked with false.
    recepcaoDaOrigem = DaOrigem;
    return r.recepcoes;
  }
  bool ContaContabilAceita() override { return r.contaAceita; }
  bool OrigemComplementoExiste() override { return r.origemExiste; }
  QString SituacaoNfe() override { return r.situacaoNfe; }
  QVariant TomaNumero(const QString &Tipo) override {
    // Still empty after the decision if no number was taken, so an empty text is how a test proves
    // that none was used up.
    tipoNumero = Tipo;
    return r.numero;
  }
  std::optional<TTimbrado> Timbrado() override { return r.timbrado; }
  bool UsuarioPodeUsarCategoria() override { return r.permissao; }
  std::optional<TRecepcaoFisica> RecepcaoFisica(const std::optional<QVariant> &NumeroTomado) override {
    // Copied as received, so it holds a value only after a call that passed a taken number.
    recepcaoPeloNumero = NumeroTomado;
    return r.recepcaoFisica;
  }
  bool CategoriaGravadaPedeEquipamento() override {
    equipamentoPerguntado = true;
    return r.pedeEquipamento;
  }
  bool DistribuicaoSemBem() override { return r.semBem; }
  bool CombustivelSemQuantidadeOuKm() override { return r.combustivelSemDados; }

  Respostas r;
  QStringList perguntas;
  std::optional<bool> recepcaoDaOrigem;
  QString tipoNumero;
  std::optional<QVariant> recepcaoPeloNumero;
  bool equipamentoPerguntado = false;
};

// An NF-e key of the note (state 52, model 55), its check digit worked out.
QString ChaveDaNota(const TNotaGravacao &n, const QString &cnpj) {
  // Builds the 43 digits before the check digit: state 2, year and month 4, CNPJ 14, model 2,
  // series 3, number 9, then 1 and 8 more. Padding matters: series 1 becomes 001 and number 1234
  // becomes 000001234. The CNPJ must come as 14 bare digits, although the lookup answers it with
  // punctuation. Year and month follow the issue date, which depends on the current day, so the
  // key cannot be a constant.
  QString k = "52" + n.dataEmissao.toString("yyMM") + cnpj + "55" + QString("%1").arg(n.serie.toInt(), 3, 10, QChar('0')) +
              QString("%1").arg(n.numeroInteiro, 9, 10, QChar('0')) + "1" + "00000001";
  // Modulus 11: the digits are weighted 2 to 9 from the right, and the weight goes back to 2 after
  // 9.
  int soma = 0, peso = 2;
  for (int i = k.size() - 1; i >= 0; --i) {
    soma += k[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  // Remainders 0 and 1 give 11 and 10, which do not fit in one digit and are written as 0. With
  // year and month 2601, series 1, number 1234 and the CNPJ used in the cases, the sum is 496, the
  // remainder 1 and dv 10, so the key ends in 0.
  const int dv = 11 - soma % 11;
  return k + QString::number(dv >= 10 ? 0 : dv);
}

// Adds to the screen fixture the step shared by the tests: build the passing note, apply the case,
// decide. The categories are read from the demo's database, so the category numbers in the tables
// must exist there with the settings the cases count on.
class NotaEntradaGravacao : public TelaFixture {
protected:
  static TCategoriaGravacao Categoria(double categoria) {
    auto q = NovaConsulta("SELECT * FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :CATEGORIA");
    q->ParamByName("CATEGORIA")->SetAsFloat(categoria);
    q->Open();
    // The ASSERT macros cannot be used in a function that returns a value, so a missing category
    // is reported by EXPECT, with its number in the failure.
    EXPECT_FALSE(q->IsEmpty()) << categoria;
    return CategoriaGravacaoDe(*q);
  }
  struct Caso {
    const char *quando;
    double categoria;  // 0: none found
    // May be nullptr when the category alone makes the case. It can change the note, the answers
    // or both.
    std::function<void(TNotaGravacao &, Respostas &)> muda;
  };
  // The decision of the case, with the lookups it asked.
  std::pair<TDecisaoGravacao, std::unique_ptr<Consultas>> Decide(const Caso &c) {
    TNotaGravacao n = NotaQuePassa(CurrentDate());
    Respostas r;
    // The category is loaded before the case's changes, because some of them alter single fields
    // of it through r.categoria. Such a change needs a category other than 0, and it touches only
    // this copy, never the database row.
    if (c.categoria) r.categoria = Categoria(c.categoria);
    if (c.muda) c.muda(n, r);
    // Created after the changes, since it copies the answers at this point.
    auto consultas = std::make_unique<Consultas>(r);
    TDecisaoGravacao d = DecideGravacaoEntrada(n, *consultas);
    // The lookups go back with the decision because the checks read what they recorded.
    return {std::move(d), std::move(consultas)};
  }
};

}  // namespace

// Runs the refusals as a table and compares message, dialog type, focus and title. The texts are
// compared whole, so spaces, line breaks and spelling in the expected messages count.
TEST_F(NotaEntradaGravacao, EachRefusalSaysWhyAndWhereToLook) {
  struct Recusa {
    Caso caso;
    QString mensagem;  // empty: the clerk was already told
    TMsgDlgType tipo;
    TFocoGravacao foco;
    // The other refusals are expected to carry an empty title.
    bool titulada;  // the warning box titled ".:: Advertência ::."
  };
  using F = TFocoGravacao;
  const QString porFavor = "Por Favor Verifique o Cadastro!";
  const std::vector<Recusa> recusas = {
      {{"brought in by the accounting API", 100001, [](TNotaGravacao &n, Respostas &) { n.importadaPelaApi = true; }},
       "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
       "Manutenção Nota Entrada! ",
       mtError, F::Nenhum, false},
      {{"a key the authority reports cancelled", 100001,
        [](TNotaGravacao &n, Respostas &) {
          // The message quotes this key literally, so the expected text has to change along with
          // it.
          n.chave = "52260112345678000195550010000012341000000011";
          n.erroChaveSefaz = "CANCELADA";
        }},
       "Não é permitido gravar essa Nota com a Chave de acesso 52260112345678000195550010000012341000000011 pois ela se "
       "encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! ",
       mtError, F::Nenhum, false},
      {{"a rural producer's series out of its range", 100001,
        [](TNotaGravacao &n, Respostas &) {
          n.produtorRural = true;
          // One above the top of the 920 to 969 range; the lowest allowed series, 920, is covered
          // by a case that passes.
          n.serie = "970";
        }},
       "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
       "Parametros Comerciais, aba Faturamento!",
       mtError, F::Nenhum, false},
      {{"no issuer typed", 100001, [](TNotaGravacao &n, Respostas &) { n.emitente.clear(); }},
       "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada", mtError, F::Nenhum, false},
      {{"a duplicate but for the species' case, the clerk says no", 100001,
        [](TNotaGravacao &, Respostas &r) {
          // The duplicate alone does not refuse: the same count passes when the clerk confirms. It
          // is the answer no that stops the save, and it needs no further message.
          r.duplicadas = 1;
          r.confirma = false;
        }},
       "", mtError, F::Nenhum, false},
      {{"an inactive carrier", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          // Both sides are needed: the note names a carrier and the lookup reports that party
          // inactive. The supplier remains active, as only one party can be the inactive one.
          n.parteInformada[ParteTransportadora] = true;
          r.parteInativa = ParteTransportadora;
        }},
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", mtError,
       F::Nenhum, false},
      {{"an open note without a model", 100001, [](TNotaGravacao &n, Respostas &) { n.codigoModelo = " "; }},
       "É necessário informar o Modelo do Documento na Aba Dados! ", mtError, F::Modelo, false},
      {{"a purchase from an inactive supplier", 100001, [](TNotaGravacao &, Respostas &r) { r.fornecedor.reset(); }},
       "Fornecedor inexistente ou inativo!", mtError, F::Emitente, false},
      {{"a new note in an inactive category", 100008, nullptr}, "Categoria informada não está ativa!", mtError, F::Nenhum,
       false},
      {{"an electronic model without its key", 100001, [](TNotaGravacao &, Respostas &r) { r.eletronico = true; }},
       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning, F::Chave, false},
      {{"an electronic note of a series with letters", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          // This key is too short, yet the series is what gets reported, so the series check comes
          // before the key's length. The same key with a numeric series gives the length message
          // in a later case.
          n.chave = "123";
          n.serie = "A1";
        }},
       "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning, F::Serie, false},
      {{"the issuer's state not registered", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          n.chave = "123";
          // The missing state is also reported ahead of the key's length, since the key here is
          // just as short.
          r.orgao.reset();
        }},
       "Estado (GO) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, " + porFavor, mtWarning,
       F::Nenhum, false},
      {{"the issuer's state without its authority code", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          n.chave = "123";
          r.orgao = 0;
        }},
       "É Necessário informar o Código do Orgão Sefaz para o Estado GO, Esse Código deve ser informado no Cadastro de "
       "estado!",
       mtWarning, F::Nenhum, false},
      {{"a key of the wrong length", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          // With the series and the state in order, the short key finally reaches the length
          // check.
          n.chave = "123";
        }},
       "Chave de Acesso deve possuir 44 dígitos\r\n", mtWarning, F::Chave, false},
      {{"a key of another note", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          // The key is built while the number is still 1234 and the note is changed to 1235
          // afterwards. In the reverse order the key would match and nothing would be refused.
          n.chave = ChaveDaNota(n, "12345678000195");
          n.numeroInteiro = n.numero = 1235;
        }},
       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n   Número inválido\r\nPor Favor Corrija a "
       "Informação e Tente Novamente!",
       mtWarning, F::Chave, false},
      {{"a note complementing itself", 100001,
        [](TNotaGravacao &n, Respostas &) {
          // Number and series both have to equal the note's own, 1234/1, for the note to count as
          // its own complement.
          n.temComplemento = true;
          n.complemento = 1234;
          n.complementoTexto = "1234";
          n.serieComplemento = "1";
        }},
       "O N° da NF(1234/1) não pode ser igual ao N° da NF Complementar(1234/1)", mtError, F::Nenhum, true},
      {{"a purchase order issued after the note", 100001,
        [](TNotaGravacao &, Respostas &r) {
          r.validaEmissao = true;
          r.ordens = 1;
        }},
       "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !", mtError, F::Nenhum, false},
      {{"the entry flow: a stock category asking for a reception that exists but is not named", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          // The entry flow has its own wording for a missing reception; the same category setting
          // outside the flow gives the message of a later case.
          n.fluxoEntrada = true;
          r.categoria->solicitaNumeroRecepcao = 1;
          r.recepcoes = 1;
        }},
       "Não existe recepção para esta nota. É necessário recepcionar a mercadoria.", mtError, F::Nenhum, false},
      {{"the entry flow: a received note in a category that does not update stock", 100004,
        [](TNotaGravacao &n, Respostas &r) {
          n.fluxoEntrada = true;
          r.recepcoes = 2;
        }},
       "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\nNão é "
       "possível gravar a nota.",
       mtError, F::Nenhum, false},
      {{"a category asking for a reception, none named", 100001,
        [](TNotaGravacao &, Respostas &r) { r.categoria->solicitaNumeroRecepcao = 1; }},
       "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\nInforme uma "
       "Recepção!",
       mtError, F::Nenhum, false},
      {{"the unified chart's account check refused", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          n.planoContasUnificado = true;
          r.contaAceita = false;
        }},
       "", mtError, F::Nenhum, false},
      {{"a complementary return closed without its origin", 100005,
        [](TNotaGravacao &n, Respostas &r) {
          // The note is being closed rather than inserted. The category name and the origin's
          // number and series are quoted in the message, the latter two as 900-2.
          n.inserindo = false;
          n.fechando = true;
          n.nomeCategoria = "COMPLEMENTO DE DEVOLUÇÃO";
          n.temComplemento = true;
          n.complementoTexto = "900";
          n.serieComplemento = "2";
          r.origemExiste = false;
        }},
       "A categoria Informada (COMPLEMENTO DE DEVOLUÇÃO) é do tipo \"Nota de Complemento\" e necessita da NF de Origem. "
       "\nA NF informada (900-2) não existe.",
       mtError, F::Nenhum, true},
      {{"cattle bought without an order", 100011, [](TNotaGravacao &n, Respostas &) { n.validaOrdemAnimais = true; }},
       "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!", mtError, F::Nenhum,
       false},
      {{"a negative total", 100001, [](TNotaGravacao &n, Respostas &) { n.valorTotal = -0.01; }},
       "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou dos "
       "Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
       mtWarning, F::Nenhum, false},
      {{"a fiscal stamp not registered", 100001, [](TNotaGravacao &n, Respostas &) { n.timbrado = true; }},
       "Número Timbrado inválido ou não cadastrado! Por favor, verifique!", mtError, F::Nenhum, false},
      {{"an expense contract's instalment due before the entry", 100012,
        [](TNotaGravacao &n, Respostas &) {
          n.contratoDespesa = n.temContrato = true;
          // One day is enough: entry today against an instalment due yesterday.
          n.vencimentoParcela = n.dataEntrada.addDays(-1);
        }},
       "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!",
       mtError, F::Nenhum, false},
      {{"an inactive category edited", 100008, [](TNotaGravacao &n, Respostas &) { n.inserindo = false; }},
       "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", mtError, F::Nenhum, false},
      {{"no category found", 0, nullptr}, "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!",
       mtError, F::Nenhum, false},
      {{"a category of listed users, the user not among them", 100009,
        [](TNotaGravacao &, Respostas &r) { r.permissao = false; }},
       "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", mtError, F::Nenhum, false},
      {{"issued after its physical reception", 103306,
        [](TNotaGravacao &n, Respostas &r) {
          // The passing note is issued today, so a reception two days ago comes before the issue
          // and the save is refused without asking the clerk.
          r.recepcaoFisica = TConsultasGravacao::TRecepcaoFisica{"77", n.dataEntrada.addDays(-2)};
        }},
       "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a Data da "
       "Recepção Física das mercadorias! Recepção Física no. 77 feita na data: " +
           CurrentDate().addDays(-2).toString("dd/MM/yyyy") + "! Verifique!",
       mtWarning, F::Nenhum, false},
      {{"entered on another day than its reception, the clerk keeps it", 103306,
        [](TNotaGravacao &n, Respostas &r) {
          // A reception tomorrow is later than the issue, so the refusal above does not apply. It
          // still differs from the entry day, which leads to a question, and the answer no ends
          // the save with no message.
          r.recepcaoFisica = TConsultasGravacao::TRecepcaoFisica{"77", n.dataEntrada.addDays(1)};
          r.confirma = false;
        }},
       "", mtError, F::Nenhum, false},
      {{"a CT-e without its town of origin", 100004,
        [](TNotaGravacao &n, Respostas &) {
          n.codigoModelo = "57";
          // The destination is given so that only the origin is missing; the next case does the
          // opposite with model 67.
          n.temDestinoFrete = true;
        }},
       "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, "
       "verifique!",
       mtError, F::Nenhum, false},
      {{"a CT-e OS without its town of destination", 100004,
        [](TNotaGravacao &n, Respostas &) {
          n.codigoModelo = "67";
          n.temOrigemFrete = true;
        }},
       "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, "
       "verifique!",
       mtError, F::Nenhum, false},
      {{"closed with a cost row on no asset, its category asking for the equipment", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          n.inserindo = false;
          n.fechando = true;
          // The category has to ask for equipment and the row has to lack its asset. If either
          // answer were false, this check would let the note through.
          r.pedeEquipamento = r.semBem = true;
        }},
       "Atenção! Na Distribuição Financeira, o Patrimônio não foi informado!\nPor favor, verifique!", mtError,
       F::Nenhum, false},
      {{"closed with a fuel row without litres or km, its category asking for the equipment", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          n.inserindo = false;
          n.fechando = true;
          // The asset answer stays false here, so the fuel row is the only thing left to refuse.
          r.pedeEquipamento = r.combustivelSemDados = true;
        }},
       "Atenção! Na Distribuição Financeira, Favor informar em Frotas - Quantidade e KM Atual !\nPor favor, verifique!",
       mtError, F::Nenhum, false},
  };
  for (const Recusa &c : recusas) {
    // Names the case in a failure; without it all of them would be reported at the same lines of
    // the loop.
    SCOPED_TRACE(c.caso.quando);
    const auto [d, consultas] = Decide(c.caso);
    // An ASSERT leaves the whole test, so the cases after one that wrongly passes are not run. It
    // has to come first because the lines below read the refusal.
    ASSERT_TRUE(d.recusa.has_value());
    EXPECT_EQ(d.recusa->mensagem, c.mensagem);
    // With an empty message nothing is shown, so the type, focus and title given in those rows are
    // not compared.
    if (!c.mensagem.isEmpty()) {
      EXPECT_EQ(d.recusa->tipo, c.tipo);
      EXPECT_EQ(d.recusa->foco, c.foco);
      EXPECT_EQ(d.recusa->titulo, c.titulada ? ".:: Advertência ::." : "");
    }
  }
}

// The counterpart of the refusals: each case must go through, and its own check then looks at what
// the decision sets and which lookups were made.
TEST_F(NotaEntradaGravacao, WhatPassesAndWhatIsSet) {
  const QDate hoje = CurrentDate();
  struct Passa {
    Caso caso;
    std::function<void(const TDecisaoGravacao &, const Consultas &)> confere;
  };
  const std::vector<Passa> casos = {
      {{"a purchase: the supplier's DIFAL form, the key cleared, no number of its own", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          // The model is not electronic by default, so a key typed on the note is dropped.
          n.chave = "123";
          r.fornecedor = "BASE_DUPLA";
        }},
       [](const TDecisaoGravacao &d, const Consultas &c) {
         EXPECT_EQ(d.formaCalculoDifal, QString("BASE_DUPLA"));
         EXPECT_TRUE(d.limpaChave);
         // None of these may be set. An absent value tells the caller to leave that field of the
         // note alone.
         EXPECT_FALSE(d.origem || d.situacao || d.numero || d.timbrado || d.dataEntrada);
         EXPECT_TRUE(c.tipoNumero.isEmpty());
       }},
      {{"a supplier without a DIFAL form leaves the note's", 100001, nullptr},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_FALSE(d.formaCalculoDifal); }},
      {{"an imported note keeps its XML's key", 100001, [](TNotaGravacao &n, Respostas &) { n.importada = true; }},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_FALSE(d.limpaChave); }},
      {{"an electronic note whose key matches", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          n.chave = ChaveDaNota(n, "12345678000195");
        }},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_FALSE(d.limpaChave); }},
      {{"a key of another note saved with the header hidden: warned, kept", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          // The same mismatch is a refusal while the header is visible. With it hidden, the text
          // comes back as a warning and the save goes on.
          n.cabecalhoVisivel = false;
          n.chave = ChaveDaNota(n, "12345678000195");
          n.numeroInteiro = n.numero = 1235;
        }},
       [](const TDecisaoGravacao &d, const Consultas &) {
         EXPECT_EQ(d.aviso, "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n   Número inválido\r\nPor "
                            "Favor Corrija a Informação e Tente Novamente!");
         EXPECT_FALSE(d.limpaChave);
       }},
      {{"a fuel row without litres is not asked of an open note's save", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          // Neither inserting nor closing. All three answers would refuse a closing, so passing
          // shows that the check belongs to the closing alone.
          n.inserindo = false;
          r.pedeEquipamento = r.semBem = r.combustivelSemDados = true;
        }},
       [](const TDecisaoGravacao &, const Consultas &c) { EXPECT_FALSE(c.equipamentoPerguntado); }},
      {{"closed under a category that asks for no equipment", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          n.inserindo = false;
          n.fechando = true;
          // Both rows are faulty but the category does not ask for equipment, so they are not held
          // against the note. The lookup itself must still have been made.
          r.semBem = r.combustivelSemDados = true;
        }},
       [](const TDecisaoGravacao &, const Consultas &c) { EXPECT_TRUE(c.equipamentoPerguntado); }},
      {{"an electronic model the header takes no key for clears it", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          r.eletronico = true;
          // For an electronic model the key is normally required; when the header does not accept
          // one, its absence is allowed and the field is cleared.
          n.chaveHabilitada = false;
        }},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_TRUE(d.limpaChave); }},
      {{"a duplicate the clerk saves, asked once", 100001, [](TNotaGravacao &, Respostas &r) { r.duplicadas = 1; }},
       [](const TDecisaoGravacao &, const Consultas &c) {
         // Checks the count before the index is used, and also that the clerk is not asked twice
         // about the same duplicate.
         ASSERT_EQ(c.perguntas.size(), 1);
         EXPECT_TRUE(c.perguntas[0].startsWith("Já existe uma Nota Fiscal lançada com os dados informados"));
       }},
      {{"a new return the company prints: origin D, a number of returns, no supplier asked", 100003,
        [](TNotaGravacao &n, Respostas &r) {
          n.imprimeNota = true;
          // The same answer refuses a purchase, so passing here shows that the supplier lookup
          // does not count for a return.
          r.fornecedor.reset();
        }},
       [](const TDecisaoGravacao &d, const Consultas &c) {
         EXPECT_EQ(d.origem, QString("D"));
         EXPECT_EQ(c.tipoNumero, "DS");
         EXPECT_EQ(d.numero, QVariant(5001));
       }},
      {{"a new return of the customer's printing: origin M", 100010, nullptr},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_EQ(d.origem, QString("M")); }},
      {{"a return edited keeps its origin", 100010, [](TNotaGravacao &n, Respostas &) { n.inserindo = false; }},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_FALSE(d.origem); }},
      {{"a rural producer's own note takes its number; series in range", 100001,
        [](TNotaGravacao &n, Respostas &) {
          n.imprimeNota = n.produtorRural = true;
          // The lowest series of the allowed range, which must be accepted.
          n.serie = "920";
        }},
       [](const TDecisaoGravacao &, const Consultas &c) { EXPECT_EQ(c.tipoNumero, "NEP"); }},
      {{"an edited note keeps its number", 100001,
        [](TNotaGravacao &n, Respostas &) {
          n.inserindo = false;
          // Printing by the company makes a new note take a number; when editing, the number
          // already given must remain and no other may be used up.
          n.imprimeNota = true;
        }},
       [](const TDecisaoGravacao &d, const Consultas &c) {
         EXPECT_FALSE(d.numero);
         EXPECT_TRUE(c.tipoNumero.isEmpty());
       }},
      {{"a cancelled NF-e cancels the note", 100001, [](TNotaGravacao &, Respostas &r) { r.situacaoNfe = "C"; }},
       [](const TDecisaoGravacao &d, const Consultas &) { EXPECT_EQ(d.situacao, QString("C")); }},
      {{"the fiscal stamp's id and validity", 100001,
        [hoje](TNotaGravacao &n, Respostas &r) {
          n.timbrado = true;
          // The stamp's id and validity come from the lookup, while the note only says that it has
          // a stamp. Without this answer the same note is refused.
          r.timbrado = TConsultasGravacao::TTimbrado{QVariant(41), QVariant(QDateTime(hoje.addYears(1), QTime(0, 0)))};
        }},
       [hoje](const TDecisaoGravacao &d, const Consultas &) {
         ASSERT_TRUE(d.timbrado);
         EXPECT_EQ(d.timbrado->id, QVariant(41));
         EXPECT_EQ(d.timbrado->validade.toDateTime().date(), hoje.addYears(1));
       }},
      {{"a complement's reception is its chain's first note's", 100001,
        [](TNotaGravacao &n, Respostas &r) {
          n.fluxoEntrada = true;
          // Marks the loaded category as a complement for this case only, which turns the
          // reception lookup to the origin note.
          r.categoria->notaComplemento = 1;
        }},
       [](const TDecisaoGravacao &, const Consultas &c) { EXPECT_EQ(c.recepcaoDaOrigem, std::optional<bool>(true)); }},
      {{"a return in the entry flow asks for no reception", 100010,
        [](TNotaGravacao &n, Respostas &r) {
          n.fluxoEntrada = true;
          // Three receptions exist, but the recorder must remain empty: the return has to skip the
          // lookup, not merely ignore its result.
          r.recepcoes = 3;
        }},
       [](const TDecisaoGravacao &, const Consultas &c) { EXPECT_FALSE(c.recepcaoDaOrigem); }},
      {{"the entry day moved to the physical reception's, looked up by the number taken", 103306,
        [hoje](TNotaGravacao &n, Respostas &r) {
          n.imprimeNota = true;
          // Issue three days ago, reception yesterday, entry today: the issue is not later than
          // the reception, so nothing is refused, but the entry day differs. The clerk's default
          // yes moves the entry to yesterday.
          n.dataEmissao = QDateTime(hoje.addDays(-3), QTime(8, 0));
          r.recepcaoFisica = TConsultasGravacao::TRecepcaoFisica{"77", hoje.addDays(-1)};
        }},
       [hoje](const TDecisaoGravacao &d, const Consultas &c) {
         EXPECT_EQ(d.dataEntrada, std::optional<QDate>(hoje.addDays(-1)));
         // The number has just been taken and is not yet on the saved row, so the lookup must
         // receive it from the decision.
         EXPECT_EQ(c.recepcaoPeloNumero, std::optional<QVariant>(QVariant(5001)));
         ASSERT_EQ(c.perguntas.size(), 1);
         EXPECT_EQ(c.perguntas[0], "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
                                   "mercadorias! Recepção Física no. 77 feita na data: " +
                                       hoje.addDays(-1).toString("dd/MM/yyyy") +
                                       "! Deseja atualizar a Data Entrada da Nota? (S/N)");
       }},
      {{"a closed CT-e reopened without its towns", 100004,
        [](TNotaGravacao &n, Respostas &) {
          n.inserindo = false;
          // The towns are required of an open note with these models; the mark that it comes from
          // a closed one lifts the requirement, so the check has only to find no refusal.
          n.deFechada = true;
          n.codigoModelo = "63";
        }},
       [](const TDecisaoGravacao &, const Consultas &) {}},
      {{"a closed note is not asked for its reception's day nor its towns", 103306,
        [](TNotaGravacao &n, Respostas &r) {
          // On an open note of this category, a reception two days before the issue is refused.
          // Here the note is closed, and neither that nor the missing towns stops it.
          n.aberta = false;
          n.codigoModelo = "57";
          r.recepcaoFisica = TConsultasGravacao::TRecepcaoFisica{"77", n.dataEntrada.addDays(-2)};
        }},
       [](const TDecisaoGravacao &d, const Consultas &c) {
         EXPECT_FALSE(d.dataEntrada);
         EXPECT_FALSE(c.recepcaoPeloNumero);
       }},
  };
  for (const Passa &c : casos) {
    SCOPED_TRACE(c.caso.quando);
    const auto [d, consultas] = Decide(c.caso);
    // The text after << is evaluated only when the check fails, which is when a refusal exists to
    // be read. Being an EXPECT, it lets the case's own check run even so.
    EXPECT_FALSE(d.recusa.has_value()) << d.recusa->mensagem.toStdString();
    c.confere(d, *consultas);
  }
}

// A refusal does not empty the decision: whoever receives it finds the values decided up to that
// point next to the refusal.
TEST_F(NotaEntradaGravacao, WhatIsSetBeforeARefusalStaysDecided) {
  // the row keeps in edit what the checks before the refusal completed, the number taken included
  const Caso caso{"a new return printed, then a negative total", 100003, [](TNotaGravacao &n, Respostas &) {
                    // Printing makes the new return take a number, and the total of -1 is refused
                    // later. The checks therefore have to keep this order, or the values below
                    // would be missing.
                    n.imprimeNota = true;
                    n.valorTotal = -1;
                  }};
  const auto [d, consultas] = Decide(caso);
  ASSERT_TRUE(d.recusa);
  EXPECT_EQ(d.origem, QString("D"));
  EXPECT_TRUE(d.limpaChave);
  // The number is already used up when the total is refused, so it has to come back with the
  // decision and not be lost.
  EXPECT_EQ(d.numero, QVariant(5001));
  EXPECT_FALSE(d.timbrado);
}
