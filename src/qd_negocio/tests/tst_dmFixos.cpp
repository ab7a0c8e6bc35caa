#include "BancoNegocio.h"

#include <dmFeriados.h>
#include <dmFixos.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCore.h>

#include <QDate>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_dmFixos_impl {

// Receivables and payables share the generation: what both do runs on both.
struct TTipo {
    const char* Fixos;
    const char* Titulos;
    const char* Pessoa;    // column in both tables
    const char* Cadastro;  // insert of a person with code :c
    int (*Gerar)(int, int, TDateTime);
    bool Recebimento;
    const char* ParticipanteInvalido;
    const char* ParticipanteNaoCadastrado;

    std::unique_ptr<TFixos> Criar(TDBContext Ctx) const {
        if (Recebimento) return std::make_unique<TRecbtosFixos>(nullptr, Ctx);
        return std::make_unique<TPgtosFixos>(nullptr, Ctx);
    }
};

const TTipo Receber{"RECBTOS_FIXOS",
                    "CONTASRECEBER",
                    "CLIENTE_ID",
                    "insert into cliente (acodcliente, anome) values (:c, 'ANA')",
                    GerarRecebimentosFixos,
                    true,
                    "Informe um código de cliente válido e tente novamente",
                    "Cliente não cadastrado"};
const TTipo Pagar{"PGTOS_FIXOS",
                  "CONTASPAGAR",
                  "FORNECEDOR_ID",
                  "insert into fornecedor (acodfornecedor, arazaosocial) values (:c, 'ANA')",
                  GerarPagamentosFixos,
                  false,
                  "Informe um código de fornecedor válido e tente novamente",
                  "Fornecedor não cadastrado"};
const TTipo Tipos[] = {Receber, Pagar};

struct TFixo {
    int Id;
    int Pessoa = 10;
    const char* Documento = "ALUGUEL";
    double Valor = 100;
    int Dia = 10;
    const char* TipoDoc = "O";
    const char* Inativo = "F";
    const char* Empresa = "1";
    QVariant Agente = {};
};

class TFixosTest : public TBancoNegocio {
protected:
    TFixosTest() {
        TFeriados::LiberarCache();
        // The generation asks each kind's option of whoever runs it.
        NovoUsuario(5, QStringLiteral("FINANCEIRO"));
        Conceder(5, QStringLiteral("GERARRECBFIXOS"));
        Conceder(5, QStringLiteral("GERARPGTOSFIXOS"));
        Conceder(5, QStringLiteral("RECBTOSFIXOS"));
        Conceder(5, QStringLiteral("PAGAMENTOSFIXOS"));
        Logar(5);
    }
    void NovaPessoa(const TTipo& T, int Codigo) {
        Executar(QString::fromLatin1(T.Cadastro), {{QStringLiteral("c"), Codigo}});
    }
    void NovoFixo(const TTipo& T, const TFixo& F) {
        const bool Recebimento = T.Recebimento;
        Executar(QStringLiteral("insert into %1 (id, acodempresa, descricao, documento, %2, valor, dia_vencto, "
                                "tipo_doc, inativo, categoria_id, acodbanco%3) values (:i, :e, :d, :doc, :p, :v, "
                                ":dia, :t, :a, 7, '237'%4)")
                     .arg(QString::fromLatin1(T.Fixos), QString::fromLatin1(T.Pessoa),
                          Recebimento ? QStringLiteral(", agente_cobranca_id") : QString(),
                          Recebimento ? QStringLiteral(", :ag") : QString()),
                 {{QStringLiteral("i"), F.Id},
                  {QStringLiteral("e"), QString::fromLatin1(F.Empresa)},
                  {QStringLiteral("d"), QStringLiteral("ALUGUEL %1").arg(F.Id)},
                  {QStringLiteral("doc"), QString::fromLatin1(F.Documento)},
                  {QStringLiteral("p"), F.Pessoa},
                  {QStringLiteral("v"), F.Valor},
                  {QStringLiteral("dia"), F.Dia},
                  {QStringLiteral("t"), QString::fromLatin1(F.TipoDoc)},
                  {QStringLiteral("a"), QString::fromLatin1(F.Inativo)},
                  {QStringLiteral("ag"), F.Agente}});
    }
    void NovoAgente(int Id, QVariant NossoNumero) {
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                                "dig_conta, nosso_numero) values (:i, 'BB', '001', '3358', '1', '12345', '6', :n)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("n"), NossoNumero}});
    }
    void NovoFeriado(const QDate& Data) {
        Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data) values "
                                "(gen_id(gen_feriados_id, 1), '1', 'F', :d)"),
                 {{QStringLiteral("d"), Data}});
    }
    // The titles' due dates (yyyy-mm-dd), in id order.
    QStringList Vencimentos(const TTipo& T) {
        QStringList datas;
        for (const fb::Row& r : Consultar(QStringLiteral("select cast(data_vencto as varchar(10)) from %1 order by id")
                                              .arg(QString::fromLatin1(T.Titulos))))
            datas << r[0].toString();
        return datas;
    }
    // Balance of the participant's account, Null when he has none.
    QVariant Saldo(const TTipo& T, int Pessoa) {
        const auto r = Consultar(QStringLiteral("select cast(saldo as double precision) from contas where %1 = :p")
                                     .arg(QString::fromLatin1(T.Pessoa)),
                                 {{QStringLiteral("p"), Pessoa}});
        return r.isEmpty() ? QVariant() : r[0][0];
    }
};

}  // namespace tst_dmFixos_impl

using namespace tst_dmFixos_impl;

// One entry per case, generated on its own: the due day lowered to the
// month's end, and the start date compared as a date with the due date.
TEST_F(TFixosTest, GerarMakesEachActiveEntryDueOnItsDayFromTheStartDate) {
    struct Caso {
        int Dia, Mes, Ano;
        QDate Inicio;
        const char* Esperado;  // "" when nothing is generated
        const char* Inativo = "F";
        const char* Empresa = "1";
    } const casos[] = {
        {31, 4, 2026, QDate(2026, 4, 1), "2026-04-30"},
        {29, 2, 2027, QDate(2027, 2, 1), "2027-02-28"},
        {31, 2, 2027, QDate(2027, 2, 1), "2027-02-28"},
        {29, 2, 2028, QDate(2028, 2, 1), "2028-02-29"},
        {31, 2, 2028, QDate(2028, 2, 1), "2028-02-29"},
        {9, 3, 2026, QDate(2026, 3, 10), ""},
        {10, 3, 2026, QDate(2026, 3, 10), "2026-03-10"},
        {1, 3, 2026, QDate(2026, 1, 15), "2026-03-01"},
        {1, 1, 2027, QDate(2026, 12, 20), "2027-01-01"},
        {25, 3, 2026, QDate(2026, 5, 20), ""},  // a start after the month
        {10, 3, 2026, QDate(2026, 3, 1), "", "T"},
        {10, 3, 2026, QDate(2026, 3, 1), "", "F", "2"},
    };
    NovaPessoa(Receber, 10);
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(
            QStringLiteral("day %1 of %2/%3 from %4").arg(c.Dia).arg(c.Mes).arg(c.Ano).arg(c.Inicio.toString())));
        Executar(QStringLiteral("delete from contasreceber"));
        Executar(QStringLiteral("delete from recbtos_fixos"));
        NovoFixo(Receber, {.Id = ++id, .Dia = c.Dia, .Inativo = c.Inativo, .Empresa = c.Empresa});
        const int gerados = GerarRecebimentosFixos(c.Mes, c.Ano, FromQDate(c.Inicio) + 0.75);
        const QStringList esperado = *c.Esperado ? QStringList{QString::fromLatin1(c.Esperado)} : QStringList();
        EXPECT_EQ(Vencimentos(Receber), esperado);
        EXPECT_EQ(gerados, esperado.size());
    }
}

// LUZ due on Saturday 07/03/2026 with Monday 09/03 a holiday: the title is
// LUZ-03/26, suffix "C", effective on Tuesday, and the participant's new
// account is credited with its value.
TEST_F(TFixosTest, GerarFillsTheTitleFromTheEntry) {
    NovoFeriado(QDate(2026, 3, 9));
    for (const TTipo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        NovoFixo(T, {.Id = 1, .Documento = "LUZ", .Valor = 250.5, .Dia = 7, .TipoDoc = "0"});
        EXPECT_EQ(T.Gerar(3, 2026, EncodeDate(2026, 3, 1)), 1);
        const auto r = Consultar(
            QStringLiteral("select documento, desdobramento, tipo_doc, cast(data_vencto as varchar(10)), "
                           "cast(data_vencto_real as varchar(10)), cast(data_emissao as varchar(10)), "
                           "cast(valor_nominal as double precision), cast(valor_original as double precision), "
                           "observacao, categoria_id, banco, lanc_autom, status, %1, acodempresa from %2")
                .arg(QString::fromLatin1(T.Pessoa), QString::fromLatin1(T.Titulos)));
        ASSERT_EQ(r.size(), 1);
        const QStringList campos = {r[0][0].toString(),
                                    r[0][1].toString(),
                                    r[0][2].toString(),
                                    r[0][3].toString(),
                                    r[0][4].toString(),
                                    r[0][5].toString(),
                                    QString::number(r[0][6].toDouble()),
                                    QString::number(r[0][7].toDouble()),
                                    r[0][8].toString(),
                                    r[0][9].toString(),
                                    r[0][10].toString(),
                                    r[0][11].toString(),
                                    r[0][12].toString(),
                                    r[0][13].toString(),
                                    r[0][14].toString().trimmed()};
        EXPECT_EQ(campos.join(u'|'),
                  QStringLiteral("LUZ-03/26|C|0|2026-03-07|2026-03-10|%1|250.5|250.5|ALUGUEL 1|7|237|T|A|10|1")
                      .arg(ToQDate(Date()).toString(Qt::ISODate)));
        EXPECT_EQ(Saldo(T, 10).toDouble(), 250.5);
    }
}

// The stand-in's rule kept: a month's title is made once. Generating again
// credits nobody twice and leaves a title settled meanwhile as it is; the
// next month is generated as usual.
TEST_F(TFixosTest, GerarMakesAMonthsTitleOnce) {
    for (const TTipo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        NovaPessoa(T, 11);
        NovoFixo(T, {.Id = 1, .Valor = 100});
        NovoFixo(T, {.Id = 2, .Pessoa = 11, .Valor = 40});  // same document, another participant
        ASSERT_EQ(T.Gerar(3, 2026, EncodeDate(2026, 3, 1)), 2);
        Executar(QStringLiteral("update %1 set status = 'P', valor_pago = valor_nominal")
                     .arg(QString::fromLatin1(T.Titulos)));
        EXPECT_EQ(T.Gerar(3, 2026, EncodeDate(2026, 3, 1)), 0);
        EXPECT_EQ(
            Consultar(
                QStringLiteral("select count(*) from %1 where status = 'P'").arg(QString::fromLatin1(T.Titulos)))[0][0]
                .toInt(),
            2);
        EXPECT_EQ(Saldo(T, 10).toDouble(), 100);
        EXPECT_EQ(T.Gerar(4, 2026, EncodeDate(2026, 4, 1)), 2);
        EXPECT_EQ(Saldo(T, 10).toDouble(), 200);
    }
}

// A person missing behind the third entry refuses the whole month, with the
// document and the code in the message; the first two titles and credits go too.
TEST_F(TFixosTest, AFailureOnTheThirdEntryLeavesNoTitle) {
    const struct {
        const TTipo& T;
        const char* Mensagem;
    } casos[] = {{Receber, "- No. Doc. TERCEIRO-03/26-Cod. Cliente.: 00099"},
                 {Pagar, "- No. Doc. TERCEIRO-03/26-Cod. Forn.: 00099"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.T.Fixos);
        NovaPessoa(c.T, 10);
        NovoFixo(c.T, {.Id = 1, .Dia = 5});
        NovoFixo(c.T, {.Id = 2, .Dia = 6});
        NovoFixo(c.T, {.Id = 3, .Pessoa = 99, .Documento = "TERCEIRO"});
        try {
            c.T.Gerar(3, 2026, EncodeDate(2026, 3, 1));
            ADD_FAILURE() << "generated";
        } catch (const Exception& E) {
            EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Erro: "))) << qPrintable(E.Message());
            EXPECT_TRUE(E.Message().endsWith(QString::fromLatin1(c.Mensagem))) << qPrintable(E.Message());
        }
        EXPECT_TRUE(Vencimentos(c.T).isEmpty());
        EXPECT_FALSE(Saldo(c.T, 10).isValid());
    }
}

// Own numbers are taken in the agent's own transaction: two boletos of one
// agent get consecutive numbers, and a month rolled back after them leaves
// the counter advanced. A boleto without a valid agent stops the month.
TEST_F(TFixosTest, BoletosGetConsecutiveOwnNumbersThatARollbackKeeps) {
    NovoAgente(1, 41);
    NovaPessoa(Receber, 10);
    NovoFixo(Receber, {.Id = 1, .Dia = 5, .TipoDoc = "B", .Agente = 1});
    NovoFixo(Receber, {.Id = 2, .Dia = 6, .TipoDoc = "B", .Agente = 1});
    NovoFixo(Receber, {.Id = 3, .Documento = "SEMAGENTE", .Dia = 7, .TipoDoc = "B", .Agente = 5});
    try {
        GerarRecebimentosFixos(3, 2026, EncodeDate(2026, 3, 1));
        ADD_FAILURE() << "generated";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Erro: Agente de cobrança não informado corretamente, verifique e "
                                                 "tente novamente. - No. Doc. SEMAGENTE-03/26-Cod. Cliente.: 00010"));
    }
    EXPECT_TRUE(Vencimentos(Receber).isEmpty());
    EXPECT_EQ(Consultar(QStringLiteral("select nosso_numero from agentes_cobranca"))[0][0].toInt(), 43);

    Executar(QStringLiteral("update recbtos_fixos set tipo_doc = 'C', agente_cobranca_id = null where id = 3"));
    ASSERT_EQ(GerarRecebimentosFixos(3, 2026, EncodeDate(2026, 3, 1)), 3);
    QStringList titulos;
    for (const fb::Row& r : Consultar(QStringLiteral("select documento, nosso_numero, agente_cobranca_id, banco, "
                                                     "agencia, conta_no from contasreceber order by data_vencto")))
        titulos << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                            r[5].toString());
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("ALUGUEL-03/26|44|1|001|33581|123456"),
                                    QStringLiteral("ALUGUEL-03/26|45|1|001|33581|123456"),
                                    QStringLiteral("SEMAGENTE-03/26|||237||")}));
}

// A payment is rounded half up to cents before it is credited and becomes
// the payable, which carries the entry's priority.
TEST_F(TFixosTest, APaymentIsRoundedToCentsAndKeepsItsPriority) {
    NovaPessoa(Pagar, 10);
    NovoFixo(Pagar, {.Id = 1, .Valor = 10.456});
    Executar(QStringLiteral("update pgtos_fixos set prioridade = '1'"));
    ASSERT_EQ(GerarPagamentosFixos(3, 2026, EncodeDate(2026, 3, 1)), 1);
    const auto r =
        Consultar(QStringLiteral("select cast(valor_nominal as double precision), prioridade, "
                                 "fornecedor_id from contaspagar"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toDouble(), 10.46);
    EXPECT_EQ(r[0][1].toString(), QStringLiteral("1"));
    EXPECT_EQ(Saldo(Pagar, 10).toDouble(), 10.46);
}

TEST_F(TFixosTest, AnInvalidMonthIsRefused) {
    for (int Mes : {0, 13}) {
        SCOPED_TRACE(Mes);
        EXPECT_THROW(GerarRecebimentosFixos(Mes, 2027, EncodeDate(2027, 1, 1)), uAppCore::EValidationError);
    }
}

// A new entry's defaults; the key is taken on post, and a Null participant
// is refused before anything is written.
TEST_F(TFixosTest, ANewEntryGetsItsDefaultsAndItsKeyOnPost) {
    for (const TTipo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        IConnectionSessionPtr Sessao = NovaSessaoIniciada();
        const std::unique_ptr<TFixos> Fixos = T.Criar(Sessao->Contexto());
        Fixos->Insert();
        EXPECT_EQ(Fixos->FieldByName(QStringLiteral("tipo_doc")).AsString(), QStringLiteral("O"));
        EXPECT_EQ(Fixos->FieldByName(QStringLiteral("inativo")).AsString(), QStringLiteral("F"));
        EXPECT_EQ(Fixos->FieldByName(QStringLiteral("acodempresa")).AsString().trimmed(), QStringLiteral("1"));
        if (!T.Recebimento) {
            EXPECT_EQ(Fixos->FieldByName(QStringLiteral("prioridade")).AsString(), QStringLiteral("2"));
        }
        Fixos->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("ALUGUEL"));
        Fixos->FieldByName(QStringLiteral("documento")).SetAsString(QStringLiteral("ALUGUEL"));
        Fixos->FieldByName(QStringLiteral("dia_vencto")).SetAsInteger(10);
        Fixos->FieldByName(QStringLiteral("valor")).SetAsCurrency(Currency(1500));
        try {
            Fixos->Post();
            ADD_FAILURE() << "posted";
        } catch (const uAppCore::EValidationError& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(T.ParticipanteInvalido));
        }
        Fixos->FieldByName(QString::fromLatin1(T.Pessoa)).SetAsInteger(10);
        Fixos->Post();
        const int Id = Fixos->FieldByName(QStringLiteral("id")).AsInteger();
        Sessao->Commit();
        EXPECT_GT(Id, 0);
        EXPECT_EQ(Consultar(QStringLiteral("select %1 from %2 where id = :i")
                                .arg(QString::fromLatin1(T.Pessoa), QString::fromLatin1(T.Fixos)),
                            {{QStringLiteral("i"), Id}})
                      .value(0)
                      .value(0)
                      .toInt(),
                  10);
    }
}

// The registry's save and deletion ask its option of whoever calls them, and
// another company's entry is neither changed nor deleted (nor taken over)
// from here; nothing is written either way.
TEST_F(TFixosTest, AnEntryIsSavedWithItsRegistrysRightInItsCompanyOnly) {
    NovoUsuario(6, QStringLiteral("BALCAO"));
    const QString outraEmpresa =
        QString::fromUtf8("O lançamento fixo pertence a outra empresa e não pode ser alterado aqui.");
    for (const TTipo& T : Tipos) {
        NovaPessoa(T, 10);
        NovoFixo(T, {.Id = 1});
        NovoFixo(T, {.Id = 2, .Empresa = "2"});
        const QString linhas = QStringLiteral("select list(id || ':' || acodempresa || ':' || valor) from %1")
                                   .arg(QString::fromLatin1(T.Fixos));
        const struct {
            const char* Caso;
            int Usuario;
            int Id;
            bool Excluir;
            const char* Empresa;  // set on the row before the save; null: left
            QString Recusa;
        } casos[] = {
            {"own entry, without the right", 6, 1, false, nullptr,
             QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador do sistema")
                 .arg(QLatin1String(T.Recebimento ? "RECBTOSFIXOS" : "PAGAMENTOSFIXOS"))},
            {"own entry deleted, without the right", 6, 1, true, nullptr,
             QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador do sistema")
                 .arg(QLatin1String(T.Recebimento ? "RECBTOSFIXOS" : "PAGAMENTOSFIXOS"))},
            {"another company's entry", 5, 2, false, nullptr, outraEmpresa},
            {"another company's entry taken over", 5, 2, false, "1", outraEmpresa},
            {"another company's entry deleted", 5, 2, true, nullptr, outraEmpresa},
            {"own entry given to another company", 5, 1, false, "2", outraEmpresa},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(T.Fixos), QLatin1String(c.Caso)).toStdString());
            Logar(c.Usuario);
            const QString antes = Consultar(linhas)[0][0].toString();
            IConnectionSessionPtr Sessao = NovaSessaoIniciada();
            const std::unique_ptr<TFixos> Fixos = T.Criar(Sessao->Contexto());
            ASSERT_TRUE(Fixos->FindByKey(c.Id));
            QString recusa;
            try {
                if (c.Excluir) {
                    Fixos->Delete();
                } else {
                    Fixos->Edit();
                    Fixos->FieldByName(QStringLiteral("valor")).SetAsCurrency(Currency(1));
                    if (c.Empresa) Fixos->FieldByName(QStringLiteral("acodempresa")).SetAsString(QLatin1String(c.Empresa));
                    Fixos->Post();
                }
                Sessao->Commit();
            } catch (const Exception& E) {
                recusa = E.Message();
                Sessao->Rollback();
            }
            EXPECT_EQ(recusa, c.Recusa);
            EXPECT_EQ(Consultar(linhas)[0][0].toString(), antes);
        }
        Logar(5);
    }
}

// Each code shows its description as it is typed; an unknown code clears it
// and is refused with the registry's message.
TEST_F(TFixosTest, ACodeShowsItsDescriptionOrIsRefused) {
    Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (7, 'ALUGUEIS')"));
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"));
    Executar(
        QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values (3, 1, 'LOJA', '1')"));
    for (const TTipo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        const std::unique_ptr<TFixos> Fixos = T.Criar(TDBContext::Compartilhado());
        Fixos->FindByKey(QVariant());
        Fixos->Insert();
        const struct {
            const char* Campo;
            const char* Descricao;
            QVariant Conhecido, Desconhecido;
            const char* Mensagem;
        } casos[] = {
            {"categoria_id", "descr_categoria", 7, 99, "Categoria não cadastrada"},
            {"centro_custo_id", "descr_centro_custo", 3, 1, "Centro de custos não cadastrado"},
            {"acodbanco", "descr_banco", QStringLiteral("237"), QStringLiteral("999"), "Banco não cadastrado"},
            {T.Pessoa, "nome_participante", 10, 99, T.ParticipanteNaoCadastrado},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Campo);
            TField& Campo = Fixos->FieldByName(QString::fromLatin1(c.Campo));
            TField& Descricao = Fixos->FieldByName(QString::fromLatin1(c.Descricao));
            Campo.SetValue(c.Conhecido);
            EXPECT_FALSE(Descricao.AsString().isEmpty());
            try {
                Campo.SetValue(c.Desconhecido);
                ADD_FAILURE() << "accepted";
            } catch (const uAppCore::EValidationError& E) {
                EXPECT_EQ(E.Message(), QString::fromUtf8(c.Mensagem));
            }
            EXPECT_TRUE(Descricao.IsNull());
            Campo.SetValue(c.Conhecido);
            Campo.Clear();
            EXPECT_TRUE(Descricao.IsNull());
        }
        Fixos->Cancel();
    }
}

// With the customer personalisation 4 every title posts to the ledger account
// mapped to CICC 4.1.02: credited by a receivable, debited by a payable. An
// unmapped code stops the month with its message, wrapped, and no title.
TEST_F(TFixosTest, PersonalisationFourPostsTitlesToTheMappedLedgerAccount) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, cod_cliente) values ('1', 4) "
                            "matching (acodempresa)"));
    auto config = std::make_unique<TConfig>();
    config->RecarregarParametros();
    Config = config.get();
    const auto retirar = qScopeGuard([] { Config = nullptr; });
    const struct {
        const TTipo& T;
        const char* Coluna;
    } casos[] = {{Receber, "conta_cred_id"}, {Pagar, "conta_deb_id"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.T.Fixos);
        NovaPessoa(c.T, 10);
        NovoFixo(c.T, {.Id = 1});
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.T.Fixos);
        try {
            c.T.Gerar(3, 2026, EncodeDate(2026, 3, 1));
            ADD_FAILURE() << "generated without the ledger account";
        } catch (const Exception& E) {
            EXPECT_TRUE(E.Message().contains(QString::fromUtf8("Conta correspondente ao CICC 4.1.02 não foi localizada")))
                << qPrintable(E.Message());
        }
        EXPECT_TRUE(Vencimentos(c.T).isEmpty());
    }
    Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc) "
                            "values (41, '4.1.02', 'RECEITAS DE SERVIÇOS', 'C', 'A', '4.1.02')"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.T.Fixos);
        ASSERT_EQ(c.T.Gerar(3, 2026, EncodeDate(2026, 3, 1)), 1);
        const auto r = Consultar(QStringLiteral("select %1 from %2")
                                     .arg(QString::fromLatin1(c.Coluna), QString::fromLatin1(c.T.Titulos)));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][0].toInt(), 41);
    }
}
