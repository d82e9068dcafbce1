// The clerk's paths over a large plant's data: each path drives its screen as the clerk does,
// and the statements the screen ran, with the text and parameters it left in them, are run
// again for the server's time (planning and execution, the median of three after one to warm
// the cache; a statement of more than 5 s counts once, and one past 60 s counts as 60 s with the
// worst node of its plan's estimates). Each statement is measured three ways, as the driver runs
// it at a screen's openings in one session: the first planned for its values (EXPLAIN ANALYZE);
// the second on a plan made once for any values (EXPLAIN ANALYZE EXECUTE of a statement prepared
// anew, its generic plan made there); the repeat on that plan (EXPLAIN ANALYZE EXECUTE again: no
// planning). The screen's own queries are then opened again through the driver, twice, and the
// session's kept statements must show the third opening run on the plan kept and none made for
// the values. The databases are grown beforehand by scripts/bench-volume.sh: kovra_volume_demo,
// kovra_volume_1y and kovra_volume_5y, those present. Goals: the first opening within 100 ms at
// 1 year and at 5 years, within 2x of its own 1-year time at 5 years; the repeat without planning
// (at most 1 ms of it), no slower than the first; a path that misses names its plan's worst node
// (the most time of its own).
//   volume_bench [TEXT...]            the paths whose name holds a text (default: all)
//   volume_bench --mix [SECONDS [PAUSE_MS]]   20 clerks at once on the year's database
//   KOVRA_VOLUME_SQL=DIR volume_bench ...     also writes each statement, its binds in place, to DIR
#include <Dialogs.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "InstrucoesGravadas.h"
#include "OracleDialect.h"
#include "Biblioteca.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedido.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Recebimento_Titulo.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Receber_Novo.h"

namespace {

constexpr double kMetaAnoMs = 100, kMetaCrescimento = 2;
constexpr int kRodadas = 3;
constexpr double kLonga = 5000;  // ms
constexpr double kLimite = 60000;  // ms: the session's statement_timeout

// A median of rounds and the planning in the last of them.
struct Rodadas {
  std::vector<double> ms;  // one per round, sorted
  double planejamento = 0;
  double Mediana() const { return ms.empty() ? 0 : ms[ms.size() / 2]; }
};

struct Tempo : Rodadas {   // planned for the values, as before
  QString pior;            // the plan's worst node in the last round
  Rodadas primeira, repete;  // the second opening, on the plan made once, and the repeat on it
  int genericos = 0, proprios = 0;  // the driver's third opening: runs on the plan kept, plans made for values
};

// The node's time of its own: its total over its loops less its children's.
void PiorNo(const QJsonObject &no, double &pior, QString &nome) {
  double filhos = 0;
  for (const QJsonValue &f : no["Plans"].toArray()) {
    const QJsonObject c = f.toObject();
    filhos += c["Actual Total Time"].toDouble() * c["Actual Loops"].toDouble();
    PiorNo(c, pior, nome);
  }
  const double proprio = no["Actual Total Time"].toDouble() * no["Actual Loops"].toDouble() - filhos;
  if (proprio > pior) {
    pior = proprio;
    nome = no["Node Type"].toString();
    for (const char *k : {"Index Name", "Relation Name", "Function Name"})
      if (no.contains(k)) nome += " " + no[k].toString();
    if (no.contains("Filter")) nome += " [" + no["Filter"].toString().left(120) + "]";
    nome += QString(" %1 ms, %2 rows x %3 loops")
                .arg(proprio, 0, 'f', 1)
                .arg(no["Actual Rows"].toDouble())
                .arg(no["Actual Loops"].toDouble());
  }
}

using Enviada = TInstrucoesGravadas::TInstrucao;
TInstrucoesGravadas gravadas;  // what the screen sent, with its binds

// The last statement the screen sent for the query (its text translated, a packet's limit after it).
const Enviada &EnviadaPor(TQuery *q) {
  const QByteArray texto = oracle::Translate(q->SQL()->Text())->Sql.toUtf8().left(300);
  for (auto it = gravadas.Instrucoes.rbegin(); it != gravadas.Instrucoes.rend(); ++it)
    if (it->sql.startsWith(texto)) return *it;
  std::fprintf(stderr, "volume: %s sent nothing\n", qPrintable(q->Name()));
  std::exit(1);
}

// The statement sent again after `prefixo` (an EXPLAIN), with the screen's binds; or, with
// `preparada`, that statement prepared under the name run with them, written in as literals of
// the statement's parameter types (EXECUTE takes no binds of its own).
PGresult *Reenvia(const Enviada &e, const QByteArray &prefixo, const QByteArray &preparada = {}) {
  PGconn *c = DataModule_Library->Database1->Handle();
  if (!preparada.isEmpty()) {
    QByteArrayList argumentos;
    for (size_t i = 0; i < e.valores.size(); ++i) {
      if (e.nulos[i]) {
        argumentos << "NULL";
        continue;
      }
      const QByteArray texto = e.formatos[i] == 1 ? "\\x" + e.valores[i].toHex() : e.valores[i];
      char *literal = PQescapeLiteral(c, texto.constData(), size_t(texto.size()));
      argumentos << QByteArray(literal);
      PQfreemem(literal);
    }
    const QByteArray sql =
        prefixo + "EXECUTE " + preparada + (argumentos.isEmpty() ? QByteArray() : "(" + argumentos.join(", ") + ")");
    return PQexec(c, sql.constData());
  }
  std::vector<const char *> valores;
  for (size_t i = 0; i < e.valores.size(); ++i) valores.push_back(e.nulos[i] ? nullptr : e.valores[i].constData());
  const QByteArray sql = prefixo + e.sql;
  return PQexecParams(c, sql.constData(), int(valores.size()), e.tipos.data(), valores.data(), e.tamanhos.data(),
                      e.formatos.data(), 0);
}

void ExecutaOuEncerra(const QByteArray &sql) {
  PGresult *r = PQexec(DataModule_Library->Database1->Handle(), sql.constData());
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "volume: %s: %s\n", sql.constData(), PQresultErrorMessage(r));
    std::exit(1);
  }
  PQclear(r);
}

// The worst node of the plan alone (by its estimated cost of its own), for a statement past the limit.
QString PiorNoEstimado(const Enviada &e) {
  PGresult *r = Reenvia(e, "EXPLAIN (FORMAT JSON) ");
  QJsonObject plano = QJsonDocument::fromJson(PQgetvalue(r, 0, 0)).array().at(0).toObject()["Plan"].toObject();
  PQclear(r);
  // the estimates in the places of the actual times
  std::function<QJsonObject(QJsonObject)> estimado = [&](QJsonObject no) {
    no["Actual Total Time"] = no["Total Cost"];
    no["Actual Loops"] = 1;
    no["Actual Rows"] = no["Plan Rows"];
    QJsonArray filhos;
    for (const QJsonValue &f : no["Plans"].toArray()) filhos.append(estimado(f.toObject()));
    no["Plans"] = filhos;
    return no;
  };
  double maior = -1;
  QString nome;
  PiorNo(estimado(plano), maior, nome);
  return "past the limit; by the estimates (cost, not ms): " + nome;
}

QString Escalar(const QString &sql) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.Open();
  return q.Fields(0)->AsString();
}

// The statement with its binds written in, for psql: KOVRA_VOLUME_SQL=DIR keeps each path's
// statements there (DIR/<path> <size> <n>.sql), to read their plans at leisure.
void Guarda(const Enviada &e, const QString &nome) {
  const QString dir = qEnvironmentVariable("KOVRA_VOLUME_SQL");
  if (dir.isEmpty()) return;
  QString sql = QString::fromUtf8(e.sql);
  for (int i = int(e.valores.size()); i >= 1; --i) {
    const Oid tipo = e.tipos[i - 1];
    const QString valor =
        e.nulos[i - 1] ? "NULL" : "'" + QString::fromUtf8(e.valores[i - 1]).replace("'", "''") + "'";
    const QString tipado =
        tipo ? "CAST(" + valor + " AS " + Escalar(QString("SELECT format_type(%1, NULL)").arg(tipo)) + ")" : valor;
    sql.replace("$" + QString::number(i), tipado);
  }
  QFile f(dir + "/" + nome + ".sql");
  if (f.open(QIODevice::WriteOnly)) f.write(sql.toUtf8() + ";\n");
}

// One run of the statement under EXPLAIN ANALYZE, with the binds the screen sent (of the statement
// prepared under `preparada`, when named); `planejamento` its planning time.
double Explica(const Enviada &e, QString &pior, double &planejamento, const QByteArray &preparada = {}) {
  PGresult *r = Reenvia(e, "EXPLAIN (ANALYZE, FORMAT JSON) ", preparada);
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    if (QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) == "57014") {  // past the time limit
      PQclear(r);
      pior = PiorNoEstimado(e);
      return kLimite;
    }
    std::fprintf(stderr, "volume: %s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  const QJsonObject plano = QJsonDocument::fromJson(PQgetvalue(r, 0, 0)).array().at(0).toObject();
  PQclear(r);
  double maior = -1;
  PiorNo(plano["Plan"].toObject(), maior, pior);
  planejamento = plano["Planning Time"].toDouble();
  return planejamento + plano["Execution Time"].toDouble();
}

Tempo Mede(const std::vector<TQuery *> &consultas, const QString &nome) {
  Tempo t;
  for (size_t i = 0; i < consultas.size(); ++i) Guarda(EnviadaPor(consultas[i]), nome + " " + QString::number(i));
  auto rodada = [&] {
    double soma = 0, pior = -1;
    t.planejamento = 0;
    for (TQuery *q : consultas) {
      QString no;
      double planejamento = 0;
      const double ms = Explica(EnviadaPor(q), no, planejamento);
      soma += ms;
      t.planejamento += planejamento;
      if (ms > pior) pior = ms, t.pior = no;
    }
    return soma;
  };
  // the first warms the cache; a statement of seconds counts once
  const double primeira = rodada();
  if (primeira > kLonga) t.ms.push_back(primeira);
  else
    for (int r = 0; r < kRodadas; ++r) t.ms.push_back(rodada());
  std::sort(t.ms.begin(), t.ms.end());
  if (primeira > kLonga) return t;
  // As the driver runs them again: each statement prepared anew and run on the plan the server
  // makes for it once (its planning in the first run), then run again on that plan.
  static int serie = 0;
  ExecutaOuEncerra("SET plan_cache_mode = force_generic_plan");
  std::vector<QByteArray> nomes(consultas.size());
  auto prepara = [&] {
    for (size_t i = 0; i < consultas.size(); ++i) {
      if (!nomes[i].isEmpty()) ExecutaOuEncerra("DEALLOCATE " + nomes[i]);
      nomes[i] = "volume_" + QByteArray::number(++serie);
      const Enviada &e = EnviadaPor(consultas[i]);
      PGresult *r = PQprepare(DataModule_Library->Database1->Handle(), nomes[i].constData(), e.sql.constData(),
                              int(e.tipos.size()), e.tipos.data());
      PQclear(r);
    }
  };
  auto executa = [&](Rodadas &em) {
    double soma = 0;
    em.planejamento = 0;
    for (size_t i = 0; i < consultas.size(); ++i) {
      QString no;
      double planejamento = 0;
      soma += Explica(EnviadaPor(consultas[i]), no, planejamento, nomes[i]);
      em.planejamento += planejamento;
    }
    return soma;
  };
  for (int r = 0; r <= kRodadas; ++r) {
    prepara();
    const double ms = executa(t.primeira);
    if (r > 0) t.primeira.ms.push_back(ms);  // the first warms the cache
  }
  for (int r = 0; r < kRodadas; ++r) t.repete.ms.push_back(executa(t.repete));
  for (const QByteArray &n : nomes) ExecutaOuEncerra("DEALLOCATE " + n);
  ExecutaOuEncerra("RESET plan_cache_mode");
  std::sort(t.primeira.ms.begin(), t.primeira.ms.end());
  std::sort(t.repete.ms.begin(), t.repete.ms.end());
  // The screen's queries opened again through the driver, twice: the second opening tries the plan
  // made once (and keeps it when it ran as fast as the first, planned for its values); the third
  // runs on the plan kept, and none is made for the values.
  const auto planos = [&](int &genericos, int &proprios) {
    genericos = proprios = 0;
    for (TQuery *q : consultas) {
      const Enviada &e = EnviadaPor(q);
      const QByteArray sql = "SELECT coalesce(sum(generic_plans), 0), coalesce(sum(custom_plans), 0)"
                             " FROM pg_prepared_statements WHERE name LIKE 'kovra_%' AND left(statement, 200) = '" +
                             e.sql.left(200).replace("'", "''") + "'";
      PGresult *r = PQexec(DataModule_Library->Database1->Handle(), sql.constData());
      genericos += std::atoi(PQgetvalue(r, 0, 0));
      proprios += std::atoi(PQgetvalue(r, 0, 1));
      PQclear(r);
    }
  };
  const auto abre = [&] {
    for (TQuery *q : consultas) {
      q->Close();
      q->Open();
    }
  };
  abre();
  int genericos = 0, proprios = 0;
  planos(genericos, proprios);
  abre();
  planos(t.genericos, t.proprios);
  t.genericos -= genericos;
  t.proprios -= proprios;
  return t;
}

using Medida = std::function<void(const std::vector<TQuery *> &)>;
struct Caminho {
  const char *nome;
  std::function<void(const Medida &)> percorre;
};

template <class Tela> void PesquisaTexto(Tela *f, int campo, const QString &texto) {
  f->ComboBox1->SetItemIndex(campo);
  if constexpr (requires { f->ComboBox1Change(f->ComboBox1); }) f->ComboBox1Change(f->ComboBox1);  // the operators of the field
  f->ComboBox2->SetItemIndex(f->ComboBox2->Items()->IndexOf("="));
  f->Word_Search->SetText(texto);
  f->B_PesquisaClick(f);
}

int Campo(TComboBox *c, const QString &legenda) { return c->Items()->IndexOf(legenda); }

const QDate Hoje = CurrentDate();
const QDate InicioMes(Hoje.year(), Hoje.month(), 1);

std::vector<Caminho> Caminhos() {
  return {
      {"pedidos, busca do mes",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_DigitacaoPedido>(Application);
         F_DigitacaoPedido = f;
         f->Show();
         f->ComboPeriodo->SetItemIndex(4);  // this month
         f->B_LocalizaClick(f->B_Localiza);
         mede({f->MainTable, f->Q_ItemPedido});
         delete f;
         F_DigitacaoPedido = nullptr;
       }},
      {"titulos a pagar, abertura",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Pagar>(Application);
         F_Titulo_Pagar = f;
         f->Show();
         mede({f->Q_TituloPagar});
         f->Free();
       }},
      {"titulos a pagar, por numero",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Pagar>(Application);
         F_Titulo_Pagar = f;
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Numero_Titulo"),
                       Escalar("SELECT MAX(NUMERO_TITULO) FROM KOVRA_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
         mede({f->Q_TituloPagar});
         f->Free();
       }},
      {"titulos a pagar, por fornecedor",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Pagar>(Application);
         F_Titulo_Pagar = f;
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Código Fornecedor"),
                       Escalar("SELECT MAX(CODIGO_FORNECEDOR) FROM KOVRA_FIN.TITULO_PAGAR"));
         mede({f->Q_TituloPagar});
         f->Free();
       }},
      {"titulos a receber, abertura",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Receber_Novo>(Application);
         f->Show();
         mede({f->Q_Titulo_Receber});
         f->Free();
       }},
      {"titulos a receber, por numero",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Receber_Novo>(Application);
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Numero Titulo"),
                       Escalar("SELECT MAX(NUMERO_TITULO) FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1"));
         mede({f->Q_Titulo_Receber});
         f->Free();
       }},
      {"titulos a receber, por cliente",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Receber_Novo>(Application);
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Código Cliente"),
                       Escalar("SELECT MAX(CODIGO_CLIENTE) FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1"));
         mede({f->Q_Titulo_Receber});
         f->Free();
       }},
      {"baixa, vencimentos do mes",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Recebimento_Titulo>(Application);
         f->Show();
         f->ComboBox1->SetItemIndex(3);  // "Período"
         f->ComboBox1Change(f->ComboBox1);
         f->DateEdit1->SetText(InicioMes.toString("dd/MM/yyyy"));
         f->DateEdit2->SetText(InicioMes.addMonths(1).addDays(-1).toString("dd/MM/yyyy"));
         f->b_executaClick(f->b_executa);
         mede({f->Q_Titulo_Aberto});
         f->Free();
       }},
      {"baixa, por cliente",
       [](const Medida &mede) {
         // the client with the most titles of the plant: tens of thousands after some years, most settled
         const QString cliente = Escalar("SELECT CODIGO_CLIENTE FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA_LOCAL = 1"
                                         " GROUP BY CODIGO_CLIENTE ORDER BY COUNT(*) DESC, CODIGO_CLIENTE FETCH FIRST 1 ROWS ONLY");
         std::fprintf(stderr, "volume: client %s: %s titles, %s open\n", qPrintable(cliente),
                      qPrintable(Escalar("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = " + cliente)),
                      qPrintable(Escalar("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_RECEBER WHERE DATA_BAIXA IS NULL"
                                         " AND CODIGO_CLIENTE = " + cliente)));
         auto *f = CreateForm<TF_Recebimento_Titulo>(Application);
         f->Show();
         f->ComboBox1->SetItemIndex(2);  // "Cliente"
         f->ComboBox1Change(f->ComboBox1);
         f->Edit2->SetText(cliente);
         f->Edit2Exit(f->Edit2);
         f->Edit_Mes->SetText("0");
         f->b_executaClick(f->b_executa);
         mede({f->Q_Titulo_Aberto});
         f->Free();
       }},
      {"faturamento, abertura",
       [](const Medida &mede) {
         F_Faturamento = new TF_Faturamento(Application);
         F_Faturamento->Show();
         mede({F_Faturamento->Q_Painel, F_Faturamento->Q_Romaneio});
         delete F_Faturamento;
         F_Faturamento = nullptr;
       }},
      {"notas fiscais, abertura",
       [](const Medida &mede) {
         auto *f = new TF_NotasFiscais(Application);
         f->Show();
         f->B_Localiza->Click();
         mede({f->Query1});
         delete f;
       }},
      {"notas fiscais, um mes",
       [](const Medida &mede) {
         auto *f = new TF_NotasFiscais(Application);
         f->Show();
         f->ZoruzoDateTimeEdit1->SetDate(InicioMes);
         f->ZoruzoDateTimeEdit2->SetDate(Hoje);
         for (TCheckBox *c : {f->CkbEmEmissao, f->CkbEmitidas, f->CkbCanceladas, f->CkbDenegadas}) c->SetChecked(true);
         f->B_Localiza->Click();
         mede({f->Query1});
         delete f;
       }},
      {"notas de entrada, dois meses",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
         f->Show();
         mede({f->Q_Nota_Entrada});
         f->Free();
       }},
  };
}


// ---- Many clerks at once: `volume_bench --mix [SECONDS [PAUSE_MS]]` on the year's database. Each action
// is what a clerk's gesture sends: a screen's recorded statements (as the paths above record
// them), or a settlement or an incoming invoice's closing, the rows they write locked first
// and written in a transaction rolled back afterwards (the database stays as grown). Each
// action is timed alone first, then 20 sessions run the plant's mix for the time given (each
// clerk pausing about PAUSE_MS, default 1000, between two gestures); a
// deadlock or a serialization failure is retried (up to five times) and counted, an action
// still failing is counted lost.

constexpr int kSessoes = 20, kTentativas = 5, kSozinha = 12;

struct Acao {
  const char *nome;
  int peso;                        // its share of the mix
  std::vector<Enviada> leituras;   // a screen's statements
  const char *escrita = nullptr;   // a write, $1 its row,
  const char *trava = nullptr;     // and the statement that locks the row first

  QString alvos;                   // the rows the clerks pick from
};

using Relogio = std::chrono::steady_clock;

// One write in the mix: its row, when it asked for the row's lock, got it and let it go (the
// rollback done), so that a wait on a row another clerk held can be told from the rest.
struct Escrita {
  const char *acao;
  QString linha;
  Relogio::time_point pediu, obteve, soltou;
};

struct Medidas {
  std::map<QString, std::vector<double>> ms;
  std::vector<Escrita> escritas;
  int deadlocks = 0, serializacao = 0, tentativas = 0, perdidas = 0, recusadas = 0;
};

QByteArray Estado(PGresult *r) {
  const char *c = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  return c ? QByteArray(c) : QByteArray();
}

// One run of the action on the session; false for an error that a retry may mend.
bool Executa(PGconn *c, const Acao &a, const QString &alvo, Medidas &m, QByteArray &erro) {
  auto falha = [&](PGresult *r) {
    erro = Estado(r);
    PQclear(r);
    PQclear(PQexec(c, "ROLLBACK"));
    return false;
  };
  if (!a.trava) {
    for (const Enviada &e : a.leituras) {
      std::vector<const char *> valores;
      for (size_t i = 0; i < e.valores.size(); ++i) valores.push_back(e.nulos[i] ? nullptr : e.valores[i].constData());
      PGresult *r = PQexecParams(c, e.sql.constData(), int(valores.size()), e.tipos.data(), valores.data(),
                                 e.tamanhos.data(), e.formatos.data(), 0);
      if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) return falha(r);
      PQclear(r);
    }
    return true;
  }
  const QByteArray chave = alvo.toUtf8();
  const char *valor[] = {chave.constData()};
  PQclear(PQexec(c, "BEGIN"));
  Escrita e{a.nome, alvo, Relogio::now(), {}, {}};
  PGresult *r = PQexecParams(c, a.trava, 1, nullptr, valor, nullptr, nullptr, 0);
  if (PQresultStatus(r) != PGRES_TUPLES_OK) return falha(r);
  e.obteve = Relogio::now();
  const bool livre = PQntuples(r) == 1;  // read after the lock: what another clerk wrote is seen
  PQclear(r);
  if (!livre) ++m.recusadas;  // shown to the clerk as already settled or closed
  else {
    r = PQexecParams(c, a.escrita, 1, nullptr, valor, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK) return falha(r);
    PQclear(r);
  }
  PQclear(PQexec(c, "ROLLBACK"));
  e.soltou = Relogio::now();
  m.escritas.push_back(e);
  return true;
}

void Sessao(PGconn *c, const std::vector<Acao> &acoes, std::chrono::steady_clock::time_point fim, unsigned semente,
            int pausa, Medidas &m) {
  std::mt19937 sorte(semente);
  int total = 0;
  for (const Acao &a : acoes) total += a.peso;
  while (std::chrono::steady_clock::now() < fim) {
    int n = std::uniform_int_distribution<int>(0, total - 1)(sorte);
    const Acao *a = &acoes.front();
    for (const Acao &x : acoes)
      if ((n -= x.peso) < 0) {
        a = &x;
        break;
      }
    QString alvo;
    if (!a->alvos.isEmpty()) {
      const QStringList lista = a->alvos.split(',');
      alvo = lista[std::uniform_int_distribution<int>(0, int(lista.size()) - 1)(sorte)];
    }
    const auto t0 = std::chrono::steady_clock::now();
    bool feita = false;
    for (int k = 0; k < kTentativas && !feita; ++k) {
      QByteArray erro;
      feita = Executa(c, *a, alvo, m, erro);
      if (feita) break;
      if (erro == "40P01") ++m.deadlocks;
      else if (erro == "40001") ++m.serializacao;
      else {
        std::fprintf(stderr, "mix: %s: %s\n", a->nome, PQerrorMessage(c));
        break;
      }
      ++m.tentativas;
    }
    if (!feita) ++m.perdidas;
    else m.ms[a->nome].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    // the clerk reads the screen before the next gesture: half to one and a half times the pause
    if (pausa > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(pausa / 2, pausa * 3 / 2)(sorte)));
  }
}

double P95(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(0.95 * double(v.size())))];
}

double Ms(Relogio::time_point de, Relogio::time_point ate) {
  return std::chrono::duration<double, std::milli>(ate - de).count();
}

// What a write's time in the mix is made of: the writes that asked for a row another clerk held
// (he got it first and let it go after they asked) apart from those that found it free, and of
// the latter the wait for the lock statement apart from the rest (the write and the rollback).
void Decompoe(const char *acao, const char *onde, const std::vector<Escrita> &escritas) {
  std::vector<double> todas, livres, presas, travaLivre, restoLivre;
  for (const Escrita &e : escritas) {
    if (QByteArray(e.acao) != acao) continue;
    bool presa = false;
    for (const Escrita &o : escritas)
      if (&o != &e && QByteArray(o.acao) == acao && o.linha == e.linha && o.obteve < e.obteve && o.soltou > e.pediu)
        presa = true;
    const double ms = Ms(e.pediu, e.soltou);
    todas.push_back(ms);
    (presa ? presas : livres).push_back(ms);
    if (!presa) travaLivre.push_back(Ms(e.pediu, e.obteve)), restoLivre.push_back(Ms(e.obteve, e.soltou));
  }
  std::printf("%-30s %-5s %6zu %6zu %9.1f %9.1f %9.1f %9.2f %9.2f\n", acao, onde, todas.size(), presas.size(), P95(todas),
              P95(livres), P95(presas), P95(travaLivre), P95(restoLivre));
}

int Mistura(const std::vector<Caminho> &caminhos, int segundos, int pausa) {
  TestDatabase admin("kovra_volume_1y");
  if (admin.Scalar("SELECT count(*) FROM pg_database WHERE datname = 'kovra_volume_1y'") != "1") {
    std::fprintf(stderr, "mix: no kovra_volume_1y (scripts/bench-volume.sh 1y)\n");
    return 1;
  }
  PGconn *host = ConectaComoHostBench(admin);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // the screens' statements, recorded once each
  struct Tela {
    const char *caminho, *nome;
    int peso;
  };
  const Tela telas[] = {{"faturamento, abertura", "faturamento: romaneios do dia", 4},
                        {"baixa, vencimentos do mes", "baixa: titulos do mes", 4},
                        {"notas de entrada, dois meses", "notas de entrada: lista", 3},
                        {"pedidos, busca do mes", "pedidos: busca do mes", 2},
                        {"titulos a receber, abertura", "titulos a receber: abertura", 2},
                        {"titulos a pagar, abertura", "titulos a pagar: abertura", 2}};
  std::vector<Acao> acoes;
  for (const Tela &t : telas)
    for (const Caminho &c : caminhos)
      if (QString(c.nome) == t.caminho) {
        gravadas.Instrucoes.clear();
        gravadas.Grava(DataModule_Library->Database1);
        c.percorre([&](const std::vector<TQuery *> &) { TInstrucoesGravadas::Para(DataModule_Library->Database1); });
        TInstrucoesGravadas::Para(DataModule_Library->Database1);
        acoes.push_back({t.nome, t.peso, gravadas.Instrucoes, nullptr, nullptr, {}});
      }
  // the rows the writes pick from: a few hundred, so that clerks meet on some of them
  Acao baixa{"baixa: um titulo liquidado", 4, {}, nullptr, nullptr, {}};
  baixa.trava = "SELECT SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER"
                " WHERE SEQUENCIAL_TITULO_RECEBER = $1::numeric AND DATA_BAIXA IS NULL FOR UPDATE";
  baixa.escrita = "INSERT INTO KOVRA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, DATA,"
                  " CODIGO_INDICE, VALOR, VALOR_LIQUIDO, VALOR_BRUTO, USUARIO, DATA_CRIACAO)"
                  " SELECT T.SEQUENCIAL_TITULO_RECEBER, 36750, TRUNC(ORACLE.SYSDATE()), T.CODIGO_INDICE, T.VALOR,"
                  " T.VALOR, T.VALOR, 'FATURISTA', ORACLE.SYSDATE() FROM KOVRA_FIN.TITULO_RECEBER T"
                  " WHERE T.SEQUENCIAL_TITULO_RECEBER = $1::numeric";
  baixa.alvos = admin.Scalar("SELECT string_agg(s::text, ',') FROM (SELECT sequencial_titulo_receber s FROM"
                             " kovra_fin.titulo_receber WHERE data_baixa IS NULL AND codigo_empresa_local = 1"
                             " ORDER BY data_vencimento LIMIT 400) t");
  Acao fecha{"notas de entrada: uma fechada", 3, {}, nullptr, nullptr, {}};
  fecha.trava = "SELECT SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_MAT.NOTA_ENTRADA"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = $1::numeric AND SITUACAO = 'A' FOR UPDATE";
  fecha.escrita = "UPDATE KOVRA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = $1::numeric";
  fecha.alvos = admin.Scalar("SELECT string_agg(s::text, ',') FROM (SELECT sequencial_nota_entrada s FROM"
                             " kovra_mat.nota_entrada WHERE situacao = 'A' AND codigo_empresa = 1"
                             " ORDER BY data_entrada DESC LIMIT 300) t");
  acoes.push_back(baixa);
  acoes.push_back(fecha);
  DataModule_Library->Database1->SetHandle(nullptr);

  // each action alone, on one session
  Medidas sozinha;
  for (const Acao &a : acoes) {
    QByteArray erro;
    if (Executa(host, a, a.alvos.section(',', 0, 0), sozinha, erro) && a.trava)  // warms the cache
      sozinha.escritas.pop_back();
    for (int k = 0; k < kSozinha; ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      if (!Executa(host, a, a.alvos.section(',', k, k), sozinha, erro)) {
        std::fprintf(stderr, "mix: %s alone: %s\n", a.nome, PQerrorMessage(host));
        return 1;
      }
      sozinha.ms[a.nome].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  // the mix
  std::vector<PGconn *> sessoes;
  for (int k = 0; k < kSessoes; ++k) sessoes.push_back(ConectaComoHostBench(admin));
  std::vector<Medidas> medidas(kSessoes);
  std::vector<std::thread> clerks;
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  for (int k = 0; k < kSessoes; ++k)
    clerks.emplace_back(Sessao, sessoes[k], std::cref(acoes), fim, 137u + unsigned(k), pausa, std::ref(medidas[k]));
  // the floor: a round trip that does nothing, every 20 ms on a session of its own, and alone before
  std::vector<double> vazioSo, vazioMix;
  PGconn *sonda = ConectaComoHostBench(admin);
  std::thread vazio([&] {
    while (Relogio::now() < fim) {
      const auto t0 = Relogio::now();
      PQclear(PQexec(sonda, "SELECT 1"));
      vazioMix.push_back(Ms(t0, Relogio::now()));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  for (std::thread &t : clerks) t.join();
  vazio.join();
  PQfinish(sonda);
  for (int k = 0; k < 50; ++k) {
    const auto t0 = Relogio::now();
    PQclear(PQexec(host, "SELECT 1"));
    vazioSo.push_back(Ms(t0, Relogio::now()));
  }
  for (PGconn *c : sessoes) PQfinish(c);
  Medidas mix;
  for (const Medidas &m : medidas) {
    for (const auto &[nome, v] : m.ms) mix.ms[nome].insert(mix.ms[nome].end(), v.begin(), v.end());
    mix.deadlocks += m.deadlocks, mix.serializacao += m.serializacao, mix.tentativas += m.tentativas;
    mix.perdidas += m.perdidas, mix.recusadas += m.recusadas;
  }
  size_t total = 0;
  for (const auto &[nome, v] : mix.ms) total += v.size();
  std::printf("mix: %d sessions for %d s on kovra_volume_1y, %d ms between a clerk's actions: %zu actions, %.1f actions/s\n",
              kSessoes, segundos, pausa, total, double(total) / segundos);
  std::printf("%-32s %8s %12s %12s %8s  verdict\n", "action (wall ms)", "count", "p95 alone", "p95 in mix", "ratio");
  for (const Acao &a : acoes) {
    const double so = P95(sozinha.ms[a.nome]), junto = P95(mix.ms[a.nome]);
    std::printf("%-32s %8zu %12.1f %12.1f %7.2fx  %s\n", a.nome, mix.ms[a.nome].size(), so, junto, junto / so,
                junto <= kMetaCrescimento * so ? "met" : "NOT MET");
  }
  std::vector<Escrita> escritas;
  for (const Medidas &m : medidas) escritas.insert(escritas.end(), m.escritas.begin(), m.escritas.end());
  std::printf("write (wall ms from the lock asked to the rollback)  count  on a held row  p95: all, free row, held row;"
              " free row: lock, rest\n");
  for (const Acao &a : acoes)
    if (a.trava) {
      Decompoe(a.nome, "alone", sozinha.escritas);
      Decompoe(a.nome, "mix", escritas);
    }
  std::printf("%-36s %-5s %6zu p95 %.2f ms\n%-36s %-5s %6zu p95 %.2f ms\n", "a round trip doing nothing (SELECT 1)",
              "alone", vazioSo.size(), P95(vazioSo), "", "mix", vazioMix.size(), P95(vazioMix));
  std::printf("deadlocks %d, serialization failures %d, retries %d, refused as already done (shown) %d, lost %d: %s\n",
              mix.deadlocks, mix.serializacao, mix.tentativas, mix.recusadas, mix.perdidas,
              mix.perdidas == 0 ? "met" : "NOT MET");
  for (const Acao &a : acoes)
    std::printf("%-36s / %-14s = %.2fx real (%zu rounds, p95) (goal at most %.2gx)\n",
                (QString(a.nome) + " in mix").toUtf8().constData(), "alone", P95(mix.ms[a.nome]) / P95(sozinha.ms[a.nome]),
                mix.ms[a.nome].size(), kMetaCrescimento);
  std::printf("%-53s = %d actions real (1 rounds, lost) (goal at most 0 actions)\n", "mix, actions lost", mix.perdidas);
  DataModule_Library->Database1->SetHandle(nullptr);
  PQfinish(host);
  FinalizaBiblioteca();
  return mix.perdidas == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  TScriptedDialogs dialogs;
  if (argc >= 2 && QByteArray(argv[1]) == "--mix") return Mistura(Caminhos(), argc >= 3 ? std::atoi(argv[2]) : 60, argc >= 4 ? std::atoi(argv[3]) : 1000);
  // volume_bench [TEXT...]: the paths whose name holds one of the texts (default: all)
  std::vector<Caminho> caminhos;
  for (const Caminho &c : Caminhos()) {
    bool escolhido = argc < 2;
    for (int a = 1; a < argc; ++a) escolhido = escolhido || QString(c.nome).contains(argv[a]);
    if (escolhido) caminhos.push_back(c);
  }
  std::vector<QString> tamanhos;
  std::map<QString, std::map<QString, Tempo>> tempos;  // path, size
  bool iniciada = false;
  for (const QString tamanho : {"demo", "1y", "5y"}) {
    const QString nome = "kovra_volume_" + QString(tamanho).replace('.', '_');
    TestDatabase admin(nome);
    if (admin.Scalar("SELECT count(*) FROM pg_database WHERE datname = '" + nome + "'") != "1") continue;
    tamanhos.push_back(tamanho);
    PGconn *host = ConectaComoHostBench(admin);
    ExecOuEncerra(host, QString("SET statement_timeout = %1").arg(kLimite));
    if (!iniciada) IniciaBiblioteca(), iniciada = true;
    DataModule_Library->Database1->SetHandle(host);
    for (const Caminho &c : caminhos) {
      gravadas.Instrucoes.clear();
      gravadas.Grava(DataModule_Library->Database1);
      try {
        c.percorre([&](const std::vector<TQuery *> &consultas) {
          TInstrucoesGravadas::Para(DataModule_Library->Database1);
          tempos[c.nome][tamanho] = Mede(consultas, QString(c.nome) + " " + tamanho);
        });
      } catch (const std::exception &e) {  // the screen's own statement past the limit, or its error
        TInstrucoesGravadas::Para(DataModule_Library->Database1);
        if (!QString(e.what()).contains("statement timeout")) {
          std::fprintf(stderr, "volume: %s at %s: %s\n", c.nome, qPrintable(tamanho), e.what());
          return 1;
        }
        Tempo t;
        t.ms = {kLimite};
        t.pior = PiorNoEstimado(gravadas.Instrucoes.back());
        tempos[c.nome][tamanho] = t;
      }
      const Tempo &t = tempos[c.nome][tamanho];
      std::fprintf(stderr, "volume: %s at %s: first %.1f ms (planning %.1f), second %.1f (%.1f), repeat %.1f (%.2f)\n",
                   c.nome, qPrintable(tamanho), t.Mediana(), t.planejamento, t.primeira.Mediana(), t.primeira.planejamento,
                   t.repete.Mediana(), t.repete.planejamento);
    }
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(host);
  }
  if (tamanhos.empty()) {
    std::fprintf(stderr, "volume: no kovra_volume_* database (scripts/bench-volume.sh demo|1y|5y)\n");
    return 1;
  }
  // The table, then the lines scripts/bench.sh reads.
  std::printf("%-34s %-5s %10s %18s %18s  %s\n", "path (server ms)", "size", "first", "second (planning)",
              "repeat (planning)", "driver's third: runs on the plan kept, plans for values");
  for (const Caminho &c : caminhos) {
    const auto &porTamanho = tempos[c.nome];
    bool primeiraLinha = true;
    for (const QString &tamanho : tamanhos) {
      if (!porTamanho.count(tamanho)) continue;
      const Tempo &t = porTamanho.at(tamanho);
      std::printf("%-34s %-5s %10.1f %9.1f (%6.1f) %9.1f (%6.2f)  %d, %d\n", primeiraLinha ? c.nome : "", qPrintable(tamanho),
                  t.Mediana(), t.primeira.Mediana(), t.primeira.planejamento, t.repete.Mediana(), t.repete.planejamento,
                  t.genericos, t.proprios);
      primeiraLinha = false;
    }
    for (const QString &tamanho : {QString("1y"), QString("5y")})
      if (porTamanho.count(tamanho) && porTamanho.at(tamanho).Mediana() > kMetaAnoMs)
        std::printf("    worst node at %s: %s; planning %.1f ms\n", qPrintable(tamanho),
                    qPrintable(porTamanho.at(tamanho).pior), porTamanho.at(tamanho).planejamento);
  }
  auto figura = [](const std::string &nome, const Rodadas &t, double meta) {
    std::printf("%-53s = %.2f ms real (%zu rounds, %.2f to %.2f, planning %.2f) (goal at most %.3g ms)\n", nome.c_str(),
                t.Mediana(), t.ms.size(), t.ms.front(), t.ms.back(), t.planejamento, meta);
  };
  for (const Caminho &c : caminhos) {
    const auto &porTamanho = tempos[c.nome];
    for (const QString &tamanho : {QString("1y"), QString("5y")}) {
      if (!porTamanho.count(tamanho) || porTamanho.at(tamanho).primeira.ms.empty()) continue;
      const Tempo &t = porTamanho.at(tamanho);
      figura(std::string(c.nome) + " " + tamanho.toStdString(), t, kMetaAnoMs);
      // the repeat as the driver runs it: on the plan kept, or planned for its values where that
      // plan ran slower than the first opening (then its planning is the first's)
      const bool noPlano = t.proprios == 0;
      const Rodadas &repete = noPlano ? t.repete : static_cast<const Rodadas &>(t);
      std::printf("%-28s / %-24s = %.2fx real (%zu rounds, planning %.2f ms against %.2f ms; %s) (goal at most 1x)\n",
                  (std::string(c.nome) + " repeat " + tamanho.toStdString()).c_str(), "first",
                  repete.Mediana() / std::max(t.Mediana(), 1e-9), repete.ms.size(), repete.planejamento, t.planejamento,
                  noPlano ? "on the plan kept"
                          : qPrintable(QString("planned for its values: the plan made once ran %1x the first")
                                           .arg(t.repete.Mediana() / std::max(t.Mediana(), 1e-9), 0, 'f', 2)));
      std::printf("%-53s = %.2f ms real (%zu rounds, its planning) (goal at most 1 ms)\n",
                  (std::string(c.nome) + " repeat " + tamanho.toStdString() + ", planning").c_str(), repete.planejamento,
                  repete.ms.size());
      std::printf("%-53s = %d plans real (1 rounds, %d runs on the kept plan) (goal at most 0 plans)\n",
                  (std::string(c.nome) + " driver's repeat " + tamanho.toStdString()).c_str(), t.proprios, t.genericos);
    }
    if (porTamanho.count("1y") && porTamanho.count("5y")) {
      const double r = porTamanho.at("5y").Mediana() / std::max(porTamanho.at("1y").Mediana(), 1e-9);
      std::printf("%-28s / %-24s = %.2fx real (%d rounds, medians) (goal at most %.2gx)\n",
                  (std::string(c.nome) + " 5y").c_str(), "1y", r, kRodadas, kMetaCrescimento);
    }
  }
  FinalizaBiblioteca();
  return 0;
}
