// The migration's copy procedure and driver between an older installation's
// database and a copy of the template.
#include <uDatabaseMigration.h>

#include "FixtureMigracao.h"
#include <IBSQL.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConnection.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_uDatabaseMigration_impl {

using namespace Migracao;

class MigracaoTest : public TFixtureMigracao {
protected:
    // The states, the first three renamed at the source (accents, an
    // apostrophe, a null rate).
    TPassoTabela PassoUFs() {
        const char* const ufs[][2] = {{"AC", "12"}, {"AL", "27"}, {"AM", "13"}, {"AP", "16"}, {"BA", "29"},
                                      {"CE", "23"}, {"DF", "53"}, {"ES", "32"}, {"GO", "52"}, {"MA", "21"},
                                      {"MG", "31"}, {"MS", "50"}, {"MT", "51"}, {"PA", "15"}, {"PB", "25"},
                                      {"PE", "26"}, {"PI", "22"}, {"PR", "41"}, {"RJ", "33"}, {"RN", "24"},
                                      {"RO", "11"}, {"RR", "14"}, {"RS", "43"}, {"SC", "42"}, {"SE", "28"},
                                      {"SP", "35"}, {"TO", "17"}};
        for (const auto& u : ufs)
            NaOrigem(QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda) "
                                    "values (:u, :u, :c, 17) matching (auf)"),
                     {{QStringLiteral("u"), QLatin1String(u[0])}, {QStringLiteral("c"), QLatin1String(u[1])}});
        NaOrigem(QString::fromUtf8("update regioes set anomeuf = 'São Paulo d''Oeste', nicmsvenda = null where auf = 'SP'"));
        NaOrigem(QString::fromUtf8("update regioes set anomeuf = 'Ceará', nicmsvenda = 12.5 where auf = 'CE'"));
        TPassoTabela p;
        p.Controle = QStringLiteral("REGIOES");
        p.Texto = QStringLiteral("Importando UF's...");
        p.Origem = {QStringLiteral("select * from regioes"), QStringLiteral("order by auf")};
        p.Destino = {QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda)"),
                     QStringLiteral("values (:auf, :anomeuf, :acoduf, :nicmsvenda)"), QStringLiteral("matching (auf)")};
        p.Contagem = ctRegioes;
        return p;
    }
    static constexpr const char* Ufs = "select auf, anomeuf, acoduf, nicmsvenda from regioes order by auf";

};

TEST_F(MigracaoTest, TabelaDeControleCriadaUmaVezENomesEmMaiusculas) {
    FMigrador->CriarTabelaControle();
    EXPECT_EQ(Mensagens, QStringList{QStringLiteral("Criando tabela de controle...")}) << "the table exists already";
    EXPECT_FALSE(FMigrador->TabelaJaMigrada(QStringLiteral("regioes")));
    FMigrador->RegistrarTabelaMigrada(QStringLiteral("REGIOES"));
    EXPECT_TRUE(FMigrador->TabelaJaMigrada(QStringLiteral("regioes")));
    EXPECT_FALSE(FMigrador->LimpezaBancoRegistrada());
    FMigrador->RegistrarLimpezaBanco(false);
    EXPECT_FALSE(FMigrador->LimpezaBancoRegistrada()) << "answered No: asked again next time";
    FMigrador->RegistrarLimpezaBanco(true);
    EXPECT_TRUE(FMigrador->LimpezaBancoRegistrada());
    EXPECT_THROW(FMigrador->RegistrarTabelaMigrada(QString(51, u'X')), Exception);
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("REGIOES"), QStringLiteral("ZERAR_BANCO")}));
}

TEST_F(MigracaoTest, CopiaReescreveAsChavesDaOrigemEPulaOQueFoiRegistrado) {
    Executar(QStringLiteral("insert into regioes (auf, anomeuf) values ('SP', 'ERRADO')"));
    Executar(QStringLiteral("insert into regioes (auf, anomeuf) values ('ZZ', 'SO NO DESTINO')"));
    const TPassoTabela passo = PassoUFs();
    FMigrador->CopiarTabela(passo);
    const QList<fb::Row> origem = DaOrigem(QString::fromLatin1(Ufs));
    QList<fb::Row> destino = Consultar(QString::fromLatin1(Ufs));
    ASSERT_EQ(destino.takeLast()[0].toString(), QStringLiteral("ZZ")) << "a target row the source lacks stays";
    EXPECT_EQ(Linhas(destino), Linhas(origem));
    EXPECT_TRUE(Linhas(destino).contains(QString::fromUtf8("SP|São Paulo d'Oeste|35|<null>")));
    EXPECT_EQ(FMigrador->Contagens[ctRegioes], origem.size());
    ASSERT_EQ(Mensagens.size(), origem.size() + 1);
    EXPECT_EQ(Mensagens.first(), QStringLiteral("Importando UF's..."));
    EXPECT_EQ(Mensagens.last(), QStringLiteral("Importando UF's...: %1/%1").arg(origem.size()));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("REGIOES")});

    Mensagens.clear();
    Executar(QStringLiteral("update regioes set anomeuf = 'MUDADO DEPOIS' where auf = 'CE'"));
    FMigrador->CopiarTabela(passo);
    EXPECT_TRUE(Mensagens.isEmpty()) << "recorded: skipped";
    EXPECT_EQ(Consultar(QStringLiteral("select anomeuf from regioes where auf = 'CE'"))[0][0].toString(),
              QStringLiteral("MUDADO DEPOIS"));
}

// A refused row, a cancel or a missing column: nothing of the table stays,
// the step is not recorded, and the next run copies it whole.
TEST_F(MigracaoTest, FalhaOuCancelamentoNaoDeixaNadaEARetomadaCopiaTudo) {
    const QString antes = Linhas(Consultar(QString::fromLatin1(Ufs)));
    TPassoTabela passo = PassoUFs();
    const struct {
        const char* Caso;
        std::function<void(TPassoTabela&)> Estragar;
        const char* Mensagem;  // empty: the silent abort
    } casos[] = {
        {"valor recusado",
         [](TPassoTabela& P) {
             P.Mapear = [](const TIBSQL&, TParams& D) {
                 if (D.ParamByName(QStringLiteral("auf")).Value().toString() == u"DF")
                     D.ParamByName(QStringLiteral("anomeuf")).SetValue(QString(40, u'x'));
             };
         },
         "Migração de REGIOES interrompida no registro 7 (auf=DF)"},
        {"coluna ausente",
         [](TPassoTabela& P) { P.Origem = {QStringLiteral("select auf, anomeuf from regioes order by auf")}; },
         "A coluna ACODUF não existe na origem."},
        {"cancelado", [this](TPassoTabela&) { CancelarEm = 4; }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TPassoTabela estragado = passo;
        c.Estragar(estragado);
        Mensagens.clear();
        try {
            FMigrador->CopiarTabela(estragado);
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_EQ(*c.Mensagem, '\0');
            EXPECT_EQ(Mensagens.size(), 4) << "stopped at the row the cancel came";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Mensagem), Qt::CaseInsensitive))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Ufs))), antes);
        EXPECT_TRUE(Controle().isEmpty());
        CancelarEm = -1;
        FMigrador->CancelamentoSolicitado = false;
    }
    FMigrador->CopiarTabela(passo);
    EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Ufs))), Linhas(DaOrigem(QString::fromLatin1(Ufs))));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("REGIOES")});
}

TEST_F(MigracaoTest, PassoMedidoFalaACadaIntervaloComATaxa) {
    TPassoTabela passo = PassoUFs();
    passo.Intervalo = 10;
    passo.TriggersDesligadas = {QStringLiteral("REGIOES_BIU_NAO_HA")};
    // A trigger name the target lacks: switching it off fails before any row.
    EXPECT_THROW(FMigrador->CopiarTabela(passo), Exception);
    EXPECT_TRUE(Controle().isEmpty());
    passo.TriggersDesligadas.clear();
    Mensagens.clear();
    FMigrador->CopiarTabela(passo);
    ASSERT_EQ(Mensagens.size(), 3) << Mensagens.join(u'\n').toStdString();  // opening, 10 and 20 of 27
    const QRegularExpression taxa(QStringLiteral("^Importando UF's\\.\\.\\.: (10|20)/27 \\([0-9.]+,[0-9]{2} Registros/s\\)$"));
    EXPECT_TRUE(taxa.match(Mensagens[1]).hasMatch()) << Mensagens[1].toStdString();
    EXPECT_TRUE(Mensagens[2].startsWith(QStringLiteral("Importando UF's...: 20/27 (")));
}

// Nulls as the source's rows carry them (an empty variant), and as a step
// writes them back through its statement.
TEST_F(MigracaoTest, CoalesceENullIfComONuloDaOrigem) {
    EXPECT_EQ(TDatabaseMigrator::Coalesce(QVariant(), 5), QVariant(5));
    EXPECT_EQ(TDatabaseMigrator::Coalesce(QVariant(QMetaType::fromType<int>()), 5), QVariant(5));
    EXPECT_EQ(TDatabaseMigrator::Coalesce(3, 5), QVariant(3));
    EXPECT_EQ(TDatabaseMigrator::NullIf(7, 0), QVariant(7));

    TPassoTabela passo = PassoUFs();  // SP's rate is null at the source
    passo.Mapear = [](const TIBSQL&, TParams& D) {
        TParam& nome = D.ParamByName(QStringLiteral("anomeuf"));
        nome.SetValue(TDatabaseMigrator::NullIf(nome.Value(), QString::fromUtf8("Ceará")));
        TParam& taxa = D.ParamByName(QStringLiteral("nicmsvenda"));
        taxa.SetValue(TDatabaseMigrator::Coalesce(taxa.Value(), 18));
    };
    FMigrador->CopiarTabela(passo);
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select auf, anomeuf, nicmsvenda from regioes where auf in ('CE', 'SP', "
                                              "'AC') order by auf"))),
              QString::fromUtf8("AC|AC|17\nCE|<null>|12.5\nSP|São Paulo d'Oeste|18"));
}

TEST_F(MigracaoTest, LinhasMostramDinheiroEDatas) {
    EXPECT_EQ(Linhas(DaOrigem(QStringLiteral("select cast(1234.5 as numeric(15,2)), cast(-0.01 as numeric(15,2)), "
                                             "cast(7 as numeric(15,4)), date '2026-12-18', "
                                             "timestamp '2026-12-18 10:30:05', null from rdb$database"))),
              QStringLiteral("1234.5|-0.01|7|2026-12-18|2026-12-18 10:30:05|<null>"));
}

// The driver around the steps: the version check, the start and end rows,
// the summary of this run's work.
TEST_F(MigracaoTest, ExecucaoRegistraInicioEFimEResumeSoOQueFez) {
    // The analysis lets the source through: its company is the target's.
    const QString empresa = QStringLiteral("insert into cademp (acodemp, acgc, auf) values ('1', '11222333000181', 'SP')");
    NaOrigem(empresa);
    Executar(empresa);
    // A company whose settings row carries no version comes first: the
    // version is the first row's that has one.
    NaOrigem(QStringLiteral("insert into tabparam (acodempresa) values ('0')"));
    NaOrigem(QStringLiteral("update tabparam set ver_minor = 108 where ver_major is not null"));
    EXPECT_THROW(FMigrador->Executar(), EAbort);
    EXPECT_TRUE(Erros.contains(QString::fromUtf8(
        "O banco de dados de origem precisa ser atualizado para versão 6.109 antes de iniciar a migração.")));
    EXPECT_TRUE(Erros.last().startsWith(QString::fromUtf8("Tempo Total da última tentativa:")));
    const QString hoje = ToQDate(Date()).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(Controle(), (QStringList{QStringLiteral("DATA/HORA INICIO: ") + hoje,
                                       QStringLiteral("DATA/HORA FINAL :") + hoje}));

    NaOrigem(QStringLiteral("update tabparam set ver_minor = 109 where ver_major is not null"));
    // Every table step stands in by its name; the states are copied.
    QStringList rodados;
    const QStringList proprios{QStringLiteral("AjustarSaldosContas"), QStringLiteral("GerarInventario"),
                               QStringLiteral("AtualizarPermissoes")};
    for (TDatabaseMigrator::TPasso& p : FMigrador->Passos)
        if (!proprios.contains(QLatin1String(p.Operacao)))
            p.Executar = [&rodados, op = p.Operacao] { rodados << QLatin1String(op); };
    const TPassoTabela ufs = PassoUFs();
    FMigrador->Passos[15].Executar = [&] { FMigrador->CopiarTabela(ufs); };
    FMigrador->SetImportarDocumentosFiscais(false);
    FMigrador->SetImportarContasReceber(true);
    Erros.clear();
    FMigrador->Executar();
    EXPECT_FALSE(rodados.contains(QStringLiteral("ImportarContabilistas"))) << "6.109 has no accountants";
    EXPECT_FALSE(rodados.contains(QStringLiteral("ImportarNotas")));
    EXPECT_TRUE(rodados.contains(QStringLiteral("MigrarContasReceber")));
    EXPECT_TRUE(rodados.contains(QStringLiteral("InicializarEstoqueProdutos")));
    // The source listed first (its tables with rows), then this run's summary.
    const auto resumo = [this] {
        QStringList r;
        for (const QString& e : Erros)
            if (!e.startsWith(QStringLiteral("Origem: "))) r << e;
        return r;
    };
    EXPECT_TRUE(Erros.contains(QStringLiteral("Origem: REGIOES = 27 registro(s)")));
    ASSERT_EQ(resumo().size(), 3);
    EXPECT_EQ(resumo()[0], QString::fromUtf8("REGIOES: 27 registros lidos, 27 gravados."));
    EXPECT_EQ(resumo()[1], QString::fromUtf8("27 regiões importadas."));
    EXPECT_TRUE(Controle().contains(QStringLiteral("PERMISSOES")));
    EXPECT_TRUE(Mensagens.contains(QStringLiteral("Registros processados: Clientes = 0, Fornecedores = 0")));

    // A second run finds every step recorded: only the time.
    Erros.clear();
    FMigrador->Executar();
    ASSERT_EQ(resumo().size(), 1);
    EXPECT_TRUE(resumo().first().startsWith(QString::fromUtf8("Tempo Total da última tentativa:")));
}

// A run that leaves a row behind says so: the report lists the refused row
// with its key and why, counts what each table kept, and the run ends in an
// error, whether the step failed on the row or went on without it.
TEST_F(MigracaoTest, ExecucaoQueDeixaUmaLinhaParaTrasTerminaEmErro) {
    const QString empresa = QStringLiteral("insert into cademp (acodemp, acgc, auf) values ('1', '11222333000181', 'SP')");
    NaOrigem(empresa);
    Executar(empresa);
    for (TDatabaseMigrator::TPasso& p : FMigrador->Passos) p.Executar = [] {};
    TPassoTabela ufs = PassoUFs();
    ufs.Mapear = [](const TIBSQL&, TParams& D) {
        if (D.ParamByName(QStringLiteral("auf")).Value().toString() == u"DF")
            D.ParamByName(QStringLiteral("anomeuf")).SetValue(QString(40, u'x'));
    };
    FMigrador->Passos[15].Executar = [&] { FMigrador->CopiarTabela(ufs); };
    const auto rodar = [this] {
        Erros.clear();
        try {
            FMigrador->Executar();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    const QString recusa = rodar();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Migração de REGIOES interrompida no registro 7 (auf=DF): ")))
        << recusa.toStdString();
    EXPECT_TRUE(Erros.contains(QStringLiteral("REGIOES: 7 registros lidos, 0 gravados.")));
    EXPECT_TRUE(Erros.contains(QStringLiteral("REGIOES: recusado o ") +
                               recusa.mid(recusa.indexOf(QStringLiteral("registro 7")))));
    EXPECT_TRUE(Erros.contains(QString::fromUtf8("Atenção! 7 registros lidos da origem não foram gravados no destino.")));
    EXPECT_FALSE(Controle().contains(QStringLiteral("REGIOES")));

    // A step of its own that read two rows and wrote one, without failing.
    FMigrador->Passos[15].Executar = [this] {
        TRelatorioTabela& r = FMigrador->RelatorioDe(QStringLiteral("REGIOES"));
        r.Lidas += 2;
        r.Gravadas += 1;
    };
    EXPECT_EQ(rodar(), QString::fromUtf8("A migração não gravou 1 dos registros lidos da origem. Verifique o grid de "
                                         "mensagens."));
    EXPECT_TRUE(Erros.contains(QStringLiteral("REGIOES: 2 registros lidos, 1 gravados.")));

    FMigrador->Passos[15].Executar = [] {};
    EXPECT_EQ(rodar(), QString()) << "every row read was written";
}

// A customer's accounts are kept per company: each gets the open titles of
// its own company; an account without a company gets them all.
TEST_F(MigracaoTest, SaldoDaContaDoClienteSomaOsTitulosDaSuaEmpresa) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, cliente_id, acodempresa) values "
                            "(901, 'CLIENTE 7 MATRIZ', 'C/7-1', 7, '1')"));
    Executar(QStringLiteral("insert into contas (id, nome, numero, cliente_id, acodempresa) values "
                            "(902, 'CLIENTE 7 FILIAL', 'C/7-2', 7, '2')"));
    Executar(QStringLiteral("insert into contas (id, nome, numero, cliente_id) values (903, 'CLIENTE 8', 'C/8', 8)"));
    const char* const titulos[] = {"(1, 7, 'A', 100.10, '1')", "(2, 7, 'A', 20.05, '2')", "(3, 7, 'P', 999, '1')",
                                   "(4, 8, 'A', 1.50, '1')",   "(5, 8, 'A', 2.25, '2')"};
    for (const char* t : titulos)
        Executar(QStringLiteral("insert into contasreceber (id, cliente_id, status, valor_nominal, acodempresa) values ") +
                 QLatin1String(t));
    FMigrador->AjustarSaldosContas();
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select id, saldo from contas where id between 901 and 903 order by id"))),
              QStringLiteral("901|100.1\n902|20.05\n903|3.75"));
}

// The confirmed clearing empties the shop's records of the target (here the
// demo's) in one transaction, keeping the companies, users and the law's
// tables; a table that cannot be emptied leaves everything as it was.
class LimpezaTest : public TAlvoDemo, public TFixtureMigracao {
protected:
    QString Contagens() {
        QStringList l;
        for (const char* t : {"notas", "notas_items", "itemspedido", "pedidos", "contasreceber", "movestoq",
                              "produtos_estoque", "produtos", "produtos_unidades", "tabela_precos_it",
                              "clientes_enderecos", "cliente", "fornecedor", "cademp", "usuarios", "tabparam",
                              "regioes", "cidade", "cadprog"})
            l << QStringLiteral("%1=%2").arg(QLatin1String(t)).arg(
                     Consultar(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)))[0][0].toInt());
        return l.join(u' ');
    }
};

TEST_F(LimpezaTest, LimpezaConfirmadaApagaOsRegistrosDaLojaDeUmaVezOuNada) {
    const QString antes = Contagens();
    ASSERT_FALSE(antes.contains(QStringLiteral("notas=0 "))) << "the demo has notes: " << antes.toStdString();
    ASSERT_FALSE(antes.contains(QStringLiteral(" cliente=0 ")));

    // The refusal is switched by a row: a trigger dropped now would still be
    // cached by the target's attachment.
    Executar(QStringLiteral("create exception e_sem_apagar 'clientes protegidos'"));
    Executar(QStringLiteral("create table trava (x integer)"));
    Executar(QStringLiteral("insert into trava values (1)"));
    Executar(QStringLiteral("create trigger cliente_sem_apagar for cliente before delete as begin "
                            "if (exists(select 1 from trava)) then exception e_sem_apagar; end"));
    try {
        FMigrador->RegistrarLimpezaBanco(true);
        ADD_FAILURE() << "cleared past a table that refuses";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(
            "Não foi possível limpar a tabela CLIENTE do banco de dados de destino:")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Contagens(), antes) << "nothing deleted";
    EXPECT_FALSE(FMigrador->LimpezaBancoRegistrada());

    Executar(QStringLiteral("delete from trava"));
    FMigrador->RegistrarLimpezaBanco(true);
    EXPECT_TRUE(FMigrador->LimpezaBancoRegistrada());
    const QString depois = Contagens();
    for (const char* vazia : {"notas=0", "notas_items=0", "itemspedido=0", "pedidos=0", "contasreceber=0",
                              "movestoq=0", "produtos_estoque=0", "produtos=0", "produtos_unidades=0",
                              "tabela_precos_it=0", "clientes_enderecos=0", "cliente=0", "fornecedor=0"})
        EXPECT_TRUE(depois.split(u' ').contains(QLatin1String(vazia))) << vazia << " in " << depois.toStdString();
    for (const QString& fica : antes.split(u' ')) {
        if (fica.startsWith(QLatin1String("cademp")) || fica.startsWith(QLatin1String("usuarios")) ||
            fica.startsWith(QLatin1String("tabparam")) || fica.startsWith(QLatin1String("regioes")) ||
            fica.startsWith(QLatin1String("cidade")) || fica.startsWith(QLatin1String("cadprog"))) {
            EXPECT_TRUE(depois.split(u' ').contains(fica)) << fica.toStdString();
        }
    }
}

// What hangs on the cleared registries without a foreign key goes with
// them: a product's units or a supplier's classes left behind would attach
// to the migrated product or supplier of the same code.
TEST_F(LimpezaTest, LimpezaLevaOQueDependeDosRegistrosSemChaveEstrangeira) {
    const struct {
        const char* Tabela;
        const char* Insercao;
    } casos[] = {
        {"produtos_unidades", "insert into produtos_unidades (id, acodproduto, unidade, fator_conv) "
                              "values (990001, '1', 'CX12', 12)"},
        {"fornecedores_classes", "insert into fornecedores_classes (id, fornecedor_id, classe_id) values (990001, 1, 1)"},
        {"pedidos_unificados", "insert into pedidos_unificados (pedido_id, pedido_id_orig) values (990001, 990002)"},
        {"orcamentos_modelos", "insert into orcamentos_modelos (id, adescricao) values (990001, 'MODELO DA DEMO')"},
        {"orcamentos_modelos_items", "insert into orcamentos_modelos_items (id, orcamento_modelo_id, acodproduto, "
                                     "acodempresa, nqtde) values (990001, 990001, '1', '1', 2)"},
    };
    for (const auto& c : casos) Executar(QLatin1String(c.Insercao));
    FMigrador->RegistrarLimpezaBanco(true);
    for (const auto& c : casos)
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.Tabela)))[0][0].toInt(), 0)
            << c.Tabela;
}

}  // namespace tst_uDatabaseMigration_impl
