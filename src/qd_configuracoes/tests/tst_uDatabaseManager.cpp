#include <uDatabaseManager.h>

#include <dmConfig.h>
#include <dmUsuarios.h>
#include <uQD_Proc.h>

#include <IniFiles.h>
#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCoreLogger.h>
#include <uAppCorePermissoes.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace tst_uDatabaseManager_impl {

// The running program's version, as the version check reads it.
class TVersaoProgramaGuard {
public:
    explicit TVersaoProgramaGuard(const QString& Versao) : FAnterior(QCoreApplication::applicationVersion()) {
        QCoreApplication::setApplicationVersion(Versao);
    }
    ~TVersaoProgramaGuard() { QCoreApplication::setApplicationVersion(FAnterior); }

private:
    QString FAnterior;
};

// The process-wide permission catalogue, pointed at a test's own list.
class TCatalogoGuard {
public:
    explicit TCatalogoGuard(TPermissoes& Catalogo) : FAnterior(CatalogoPermissoes) { CatalogoPermissoes = &Catalogo; }
    ~TCatalogoGuard() { CatalogoPermissoes = FAnterior; }

private:
    TPermissoes* FAnterior;
};

struct TCasoCorrecao {
    const char* Nome;
    std::function<void()> Preparar;  // may run again over its own result
    std::function<QString()> Estado;
    QString Depois;  // Estado after the corrections ran
};

// A fixture database with the process-wide connection, query factory and
// company "1"; the station file (also the process-wide one, which the
// company settings consult) and the program folder are the test's own.
class TQDDatabaseManagerTest : public QdFixtureBanco {
protected:
    TQDDatabaseManagerTest() : FArquivoConfigAnterior(ArquivoConfig) {
        QdTeste::GravarArquivo(ArquivoEstacao, "[Data Location]\r\nquindora=x\r\n");
        LiberarLocalConfig();
        ArquivoConfig = ArquivoEstacao;
        GetLocalConfig();  // made here, never by the stations' threads
        FConexao = NovaConexao();
        Connection = FConexao.get();
        RegistrarServicosDados();
        FonteEmpresaAtual = &FEmpresaAtual;
        DefinirPastaDoPrograma(Pasta.Caminho());
        Manager = std::make_unique<TQDDatabaseManager>(*FConexao, Estacao);
    }
    ~TQDDatabaseManagerTest() override {
        Manager.reset();
        Config = nullptr;
        FConfig.reset();
        DefinirPastaDoPrograma(QString());
        FonteEmpresaAtual = nullptr;
        LiberarLocalConfig();
        ArquivoConfig = FArquivoConfigAnterior;
        LiberarServicosDados();
        Connection = nullptr;
    }

    // VerificarVersao as the program of version Programa (major.minor.release.build) runs it.
    void ConferirVersao(const char* Programa, bool Permissivo, bool Aceita) {
        TVersaoProgramaGuard versao(QString::fromLatin1(Programa));
        if (Aceita) {
            EXPECT_NO_THROW(Manager->VerificarVersao(Permissivo));
        }
        else
            EXPECT_THROW(Manager->VerificarVersao(Permissivo), EDatabaseWrongVersion);
    }
    std::unique_ptr<TConnection> NovaConexao() {
        const fb::ConnectParams p = Parametros();
        return TConnection::CriarConexao(p.database, p.user, p.password);
    }
    // The process-wide company settings, as the settings row is now.
    void CarregarConfig() {
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->Tab_Param.Open();
        Config = FConfig.get();
    }
    // Rows as "a:b:c" joined by ","; Null reads as empty.
    QString Linhas(const QString& Sql) {
        QStringList linhas;
        for (const fb::Row& r : Consultar(Sql)) {
            QStringList colunas;
            for (const QVariant& v : r) colunas << v.toString().trimmed();
            linhas << colunas.join(u':');
        }
        return linhas.join(u',');
    }
    void Programa(const QString& Codigo, const QString& Descricao = QStringLiteral("PROGRAMA")) {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:c, :d) "
                                "matching (acodprograma)"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("d"), Descricao}});
    }
    QString Programas() { return Linhas(QStringLiteral("select acodprograma, adescprograma from cadprog order by 1")); }
    // Flags in the order lacessar, lgravar, lexcluir, lincluir, lconsultar, limprimir: "TFFFFF".
    void Direito(int Usuario, const QString& Programa, const QString& Flags, const QVariant& Categoria = {}) {
        auto f = [&](int i) { return QVariant(QString(Flags[i])); };
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lgravar, "
                                "lexcluir, lincluir, lconsultar, limprimir, acategoria) "
                                "values (:u, :p, :a, :g, :e, :i, :q, :m, :c) matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("u"), Usuario},
                  {QStringLiteral("p"), Programa},
                  {QStringLiteral("a"), f(0)},
                  {QStringLiteral("g"), f(1)},
                  {QStringLiteral("e"), f(2)},
                  {QStringLiteral("i"), f(3)},
                  {QStringLiteral("q"), f(4)},
                  {QStringLiteral("m"), f(5)},
                  {QStringLiteral("c"), Categoria}});
    }
    QString Direitos(const QString& Programas) {
        return Linhas(QStringLiteral("select acodusuario, acodprograma, "
                                     "lacessar || lgravar || lexcluir || lincluir || lconsultar || limprimir, "
                                     "acategoria from tabperm where acodprograma in (%1) order by 1, 2")
                          .arg(Programas));
    }
    QString Correcoes() { return Linhas(QStringLiteral("select cod_correcao from correcoes_db order by 1")); }
    QString ArquivosCol() { return QDir(Pasta.Caminho()).entryList({QStringLiteral("*.col")}, QDir::Files).join(u','); }
    void CriarArquivo(const char* Nome) { QdTeste::GravarArquivo(Pasta.Arquivo(QLatin1String(Nome)), "colunas"); }

    // What each correction changes, from a state where it has work to do.
    std::vector<TCasoCorrecao> Casos() {
        auto Valor = [this](const char* Sql) { return [this, Sql] { return Linhas(QLatin1String(Sql)); }; };
        auto Rodar = [this](std::initializer_list<const char*> Sqls) {
            std::vector<QString> textos;
            for (const char* s : Sqls) textos.push_back(QString::fromUtf8(s));
            return [this, textos] {
                for (const QString& s : textos) Executar(s);
            };
        };
        return {
            {"3 trigger",
             Rodar({"create or alter trigger movcaixa_insert for movcaixa active before insert position 0 "
                    "as begin end"}),
             Valor("select count(*) from rdb$triggers where rdb$trigger_name = 'MOVCAIXA_INSERT'"), "0"},
            {"2 layout NF-e", Rodar({"update tabparam set layout_nfe = 3"}), Valor("select layout_nfe from tabparam"),
             "4"},
            {"9 discount by pieces",
             Rodar({"update tabparam set desconto_por_pecas = 'T', qtde_pecas_para_desconto = 5"}),
             Valor("select desconto_por_pecas, qtde_pecas_para_desconto from tabparam"), "F:-1"},
            {"12 service models", Rodar({"update tabparam set modelo_service_os = 0, modelo_service_orcamento = 0"}),
             Valor("select modelo_service_os, modelo_service_orcamento from tabparam"), "2:2"},
            {"13 layout CF-e", Rodar({"update tabparam set versao_layout_mfe_cfe = '00.07'"}),
             Valor("select versao_layout_mfe_cfe from tabparam"), "0.07"},
            {"14 theme", Rodar({"update tabparam set tema_sistema = 0"}), Valor("select tema_sistema from tabparam"),
             "1"},
            {"15 packing slips",
             Rodar({"update or insert into formas_pgto (id, pode_emitir_romaneio, is_cash) values (1, 'F', 'T')",
                    "update or insert into formas_pgto (id, pode_emitir_romaneio, is_cash) values (2, 'F', 'F')"}),
             Valor("select id, pode_emitir_romaneio from formas_pgto order by id"), "1:T,2:F"},
            {"16 cancel rights",
             [this] {
                 Programa(QStringLiteral("CANCELAR_DAV"));
                 Programa(QStringLiteral("CANCELAR_PV"));
                 Programa(QStringLiteral("CANCELAR_NF"));
             },
             Valor("select acodprograma from cadprog where acodprograma starting with 'CANCELAR_' order by 1"),
             "CANCELAR_NF"},
            {"17 service-order stock rights",
             [this] {
                 Programa(QStringLiteral("S_CANC_ESTO_OS"));
                 Direito(5, QStringLiteral("S_CANC_ESTO_OS"), QStringLiteral("TFTFTF"), QStringLiteral("VENDAS"));
                 Direito(5, QStringLiteral("S_CANC_OS"), QStringLiteral("FFFFFF"));
                 Direito(5, QStringLiteral("S_ESTO_OS"), QStringLiteral("FFFFFF"));
                 Direito(0, QStringLiteral("S_CANC_ESTO_OS"), QStringLiteral("TTTTTT"), QStringLiteral("X"));
                 Direito(0, QStringLiteral("S_CANC_OS"), QStringLiteral("FFFFFF"));
                 Direito(6, QStringLiteral("S_CANC_OS"), QStringLiteral("FFFFFF"));
             },
             [this] {
                 return Direitos(QStringLiteral("'S_CANC_OS','S_ESTO_OS'")) + u';' +
                        Linhas(QStringLiteral("select count(*) from cadprog where acodprograma = 'S_CANC_ESTO_OS'"));
             },
             "0:S_CANC_OS:FFFFFF:,5:S_CANC_OS:TFTFTF:VENDAS,5:S_ESTO_OS:TFTFTF:VENDAS,6:S_CANC_OS:FFFFFF:;0"},
            {"20 history rights",
             [this] {
                 Programa(QStringLiteral("VER_HIST_CV_PRD"));
                 Direito(5, QStringLiteral("VER_HIST_CV_PRD"), QStringLiteral("TTFFTF"));
                 Direito(5, QStringLiteral("VER_HIST_CP_PRD"), QStringLiteral("FFFFFF"));
                 Direito(5, QStringLiteral("VER_HIST_VD_PRD"), QStringLiteral("FFFFFF"));
                 Direito(7, QStringLiteral("VER_HIST_CP_PRD"), QStringLiteral("FFFFFF"));
             },
             [this] {
                 return Direitos(QStringLiteral("'VER_HIST_CP_PRD','VER_HIST_VD_PRD'")) + u';' +
                        Linhas(QStringLiteral("select count(*) from cadprog where acodprograma = 'VER_HIST_CV_PRD'"));
             },
             "5:VER_HIST_CP_PRD:TTFFTF:,5:VER_HIST_VD_PRD:TTFFTF:,7:VER_HIST_CP_PRD:FFFFFF:;0"},
            {"29 average cost right", [this] { Programa(QStringLiteral("ATLZ_CUSTO_MED")); },
             Valor("select count(*) from cadprog where acodprograma = 'ATLZ_CUSTO_MED'"), "0"},
            {"22 rejection rights",
             [this] {
                 Programa(QStringLiteral("SOLIC_CPR_REJEI"));
                 Programa(QStringLiteral("REJEIT_PED_COMP"));
                 Direito(5, QStringLiteral("SOLIC_CPR_REJEI"), QStringLiteral("TFFFFT"));
                 Direito(5, QStringLiteral("SOLIC_CPR_RECUS"), QStringLiteral("FFFFFF"));
                 Direito(5, QStringLiteral("REJEIT_PED_COMP"), QStringLiteral("FTFTFT"));
                 Direito(5, QStringLiteral("RECUS_PED_COMP"), QStringLiteral("FFFFFF"));
             },
             [this] {
                 return Direitos(QStringLiteral("'SOLIC_CPR_RECUS','RECUS_PED_COMP'")) + u';' +
                        Linhas(QStringLiteral("select count(*) from cadprog where acodprograma in "
                                              "('SOLIC_CPR_REJEI','REJEIT_PED_COMP')"));
             },
             "5:RECUS_PED_COMP:FTFTFT:,5:SOLIC_CPR_RECUS:TFFFFT:;0"},
            {"24 inbound note right", [this] { Programa(QStringLiteral("LAN_NFENT_S_PED")); },
             Valor("select count(*) from cadprog where acodprograma = 'LAN_NFENT_S_PED'"), "0"},
            {"25 purchase orders of inbound notes",
             Rodar({"update or insert into pedidos (id, numero, tipo) values (100, 7, 'C')",
                    "update or insert into pedidos (id, numero, tipo) values (101, 8, 'V')",
                    "update or insert into notas (id, tipo, pedido_id) values (1, 'E', 7)",
                    "update or insert into notas (id, tipo, pedido_id) values (2, 'E', 8)",
                    "update or insert into notas (id, tipo, pedido_id) values (3, 'S', 7)",
                    "update or insert into notas (id, tipo, pedido_id) values (4, 'E', null)"}),
             Valor("select id, pedido_id from notas order by id"), "1:100,2:8,3:7,4:"},
            {"26 purchase-order sequence",
             Rodar({"update or insert into ultimos_numeros (acodempresa, ult_pedido_compra) values ('2', 90) "
                    "matching (acodempresa)",
                    "update or insert into ultimos_numeros (acodempresa, ult_pedido_compra) values ('1', 57) "
                    "matching (acodempresa)"}),
             Valor("select acodempresa, valor from tbl_sequencias where nome = 'pedidos_compra' order by 1"), "1:57"},
            {"27 packaging",
             Rodar({"update or insert into produtos (acodempresa, acodproduto, tipoproduto, aembalagem) "
                    "values ('1', 1, '1', null)",
                    "update or insert into produtos (acodempresa, acodproduto, tipoproduto, aembalagem) "
                    "values ('1', 2, '1', 0)",
                    "update or insert into produtos (acodempresa, acodproduto, tipoproduto, aembalagem) "
                    "values ('1', 3, '1', 2.5)"}),
             Valor("select acodproduto, cast(aembalagem as varchar(20)) from produtos order by 1"),
             "1:1.0000,2:1.0000,3:2.5000"},
            {"30 order indicators",
             Rodar(
                 {"update or insert into pedidos (id, validade, ind_intermed, ind_pres) values (100, 400, null, null)",
                  "update or insert into pedidos (id, validade, ind_intermed, ind_pres) values (101, 365, '1', 2)"}),
             Valor("select id, validade, ind_intermed, ind_pres from pedidos order by id"), "100:365:0:1,101:365:1:2"},
            {"31 32 33 column layouts",
             [this] {
                 for (const char* nome : {"DlgFerramentaCalcSugestaoCompra.col", "ConAvanProdutos.col",
                                          "ConPagamentos.col", "ConVendas.col"})
                     CriarArquivo(nome);
             },
             [this] { return ArquivosCol(); }, "ConVendas.col"},
        };
    }
    // Every case prepared, with customer code 31, which selects service
    // models 2, the edition's theme and packing slips for cash only.
    void PrepararCasos(const std::vector<TCasoCorrecao>& Casos) {
        Executar(QStringLiteral("update tabparam set cod_cliente = 31"));
        for (const auto& c : Casos) c.Preparar();
    }

    const QString FArquivoConfigAnterior;
    TEmpresaAtualCopia FEmpresaAtual{{QStringLiteral("1"), QString()}};
    QdTeste::TPastaTemporaria Pasta;
    const QString ArquivoEstacao = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
    TLocalConfig Estacao{ArquivoEstacao};
    std::unique_ptr<TConnection> FConexao;
    std::unique_ptr<TConfig> FConfig;
    std::unique_ptr<TQDDatabaseManager> Manager;
};

const QString TodasAsCorrecoes = QStringLiteral("2,3,9,12,13,14,15,16,17,20,21,22,23,24,25,26,27,29,30,31,32,33");

}  // namespace tst_uDatabaseManager_impl

using namespace tst_uDatabaseManager_impl;

// ---- Version ----------------------------------------------------------------------------------------------------

TEST_F(TQDDatabaseManagerTest, VerificarVersaoAppliesTheStrictAndPermissiveRules) {
    Executar(QStringLiteral("update tabparam set ver_major = 8, ver_minor = 3, ver_build = 10"));
    struct {
        const char* Programa;  // major.minor.release.build
        bool Permissivo;
        bool Aceita;
    } const casos[] = {
        {"8.3.0.10", false, true},
        {"8.3.0.10", true, true},
        {"8.3.0.11", false, false},
        {"8.3.0.11", true, false},
        {"8.2.0.5", false, false},
        {"8.2.0.5", true, true},
        {"7.9.0.99", true, true},
        {"8.4.0.0", true, false},
        {"9.0.0.0", true, false},
        {"8.3.0.9", true, true},
        {"8.3.7.10", false, true},  // the release is not compared
        // An older minor with a higher build is still an older program.
        {"8.2.0.11", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.Programa << (c.Permissivo ? " permissive" : " strict"));
        ConferirVersao(c.Programa, c.Permissivo, c.Aceita);
    }
}

TEST_F(TQDDatabaseManagerTest, VerificarVersaoRefusalsNameBothVersions) {
    Executar(QStringLiteral("update tabparam set ver_major = 8, ver_minor = 3, ver_build = 10"));
    TVersaoProgramaGuard versao(QStringLiteral("8.3.0.11"));
    EXPECT_TRUE(QdTeste::Lanca<EDatabaseWrongVersion>(
        [&] { Manager->VerificarVersao(false); },
        QStringLiteral("ATENÇÃO! A versão do seu Banco de Dados é: 8.3.10 \r\nA sua versão é: 8.3.11.\r\n"
                       "Para executar o sistema as duas versões precisam ser iguais.")));
    EXPECT_TRUE(QdTeste::Lanca<EDatabaseWrongVersion>(
        [&] { Manager->VerificarVersao(true); },
        QStringLiteral("ATENÇÃO! A versão do seu Banco de Dados é: 8.3.10 \r\n"
                       "A versão mínima requerida para executar esta versão é: 8.3.11. ")));
}

// The schema moves within a version while it is written: a database of the
// program's own version made from other scripts is refused by its checksum;
// one without a checksum (the old program's) is not, and a newer database that
// the permissive rule admits is judged by its version alone.
TEST_F(TQDDatabaseManagerTest, VerificarVersaoComparesTheSchemaOfItsOwnVersion) {
    Executar(QStringLiteral("update tabparam set ver_major = 8, ver_minor = 3, ver_build = 10"));
    const QString outro(64, u'a');
    struct {
        const char* Nome;
        QVariant Esquema;
        const char* Programa;
        bool Permissivo;
        bool Aceita;
    } const casos[] = {
        {"its own schema", EsquemaPrograma(), "8.3.0.10", false, true},
        {"another schema", outro, "8.3.0.10", false, false},
        {"another schema, permissive", outro, "8.3.0.10", true, false},
        {"no checksum", QVariant(), "8.3.0.10", false, true},
        {"a newer database", outro, "8.3.0.9", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update tabparam set ver_esquema = :e"), {{QStringLiteral("e"), c.Esquema}});
        ConferirVersao(c.Programa, c.Permissivo, c.Aceita);
    }
}

TEST_F(TQDDatabaseManagerTest, VerificarVersaoSchemaRefusalNamesTheFileAndWhatToDo) {
    Executar(QStringLiteral("update tabparam set ver_esquema = '0123456789abcdef'"));
    EXPECT_TRUE(QdTeste::Lanca<EDatabaseWrongVersion>(
        [&] { Manager->VerificarVersao(false); },
        QStringLiteral("ATENÇÃO! O Banco de Dados %1 foi criado com outra estrutura (código 0123456789ab) e esta "
                       "versão do sistema usa a estrutura %2.\r\nO banco não foi alterado. Abra-o com a versão do "
                       "sistema que o criou, ou crie um banco novo com o qd-dbtool e informe o caminho dele na "
                       "chave quindora da seção [Data Location] de qd_config.ini.")
            .arg(CaminhoBanco(), EsquemaPrograma().left(12))));
    EXPECT_EQ(Linhas(QStringLiteral("select ver_esquema from tabparam")), QStringLiteral("0123456789abcdef"));
}

// Databases older than the checksum lack the column altogether.
TEST_F(TQDDatabaseManagerTest, VerificarVersaoAcceptsADatabaseWithoutTheSchemaColumn) {
    Executar(QStringLiteral("alter table tabparam drop ver_esquema"));
    EXPECT_NO_THROW(Manager->VerificarVersao(false));
}

// One settings row per company: the current company's, else the lowest key,
// never whichever row the server returns first.
TEST_F(TQDDatabaseManagerTest, LerVersaoBancoReadsTheCurrentCompanysRowElseTheLowestKey) {
    Executar(QStringLiteral("update tabparam set ver_major = 6, ver_minor = 110, ver_build = 1"));
    Executar(
        QStringLiteral("insert into tabparam (acodempresa, ver_major, ver_minor, ver_build) values ('2', 9, 9, 9)"));
    Executar(
        QStringLiteral("insert into tabparam (acodempresa, ver_major, ver_minor, ver_build) values ('0', 7, 1, 3)"));
    struct {
        const char* Empresa;  // null: no company source
        const char* Versao;
    } const casos[] = {{"2", "9.9.0.9"}, {"1", "6.110.0.1"}, {nullptr, "7.1.0.3"}, {"5", "7.1.0.3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa ? c.Empresa : "(none)");
        FEmpresaAtual.Definir({QString::fromLatin1(c.Empresa), QString()});
        FonteEmpresaAtual = c.Empresa ? &FEmpresaAtual : nullptr;
        int major = -1, minor = -1, release = -1, build = -1;
        Manager->LerVersaoBanco(major, minor, release, build);
        EXPECT_EQ(QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build),
                  QString::fromLatin1(c.Versao));
    }
}

// ---- Program list -----------------------------------------------------------------------------------------------

TEST_F(TQDDatabaseManagerTest, AtualizarProgramasMergesTheWholeCatalogueInBatches) {
    // 45 entries: two full batches of twenty and a last one of five.
    TPermissoes catalogo;
    QStringList esperado{QStringLiteral("OUTRO:Fora do catálogo")};
    for (int i = 1; i <= 45; ++i) {
        const QString chave = QStringLiteral("PRG%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString descricao = i == 21   ? QStringLiteral("Cadastro de CFOP's")
                                  : i == 45 ? QStringLiteral("Emissão de notas")
                                            : QStringLiteral("Programa %1").arg(i);
        catalogo.Add(std::make_shared<TPermissao>(chave, 0, descricao));
        esperado << chave + u':' + descricao;
    }
    TCatalogoGuard guard(catalogo);
    Programa(QStringLiteral("PRG03"), QStringLiteral("Descrição antiga"));
    Programa(QStringLiteral("OUTRO"), QStringLiteral("Fora do catálogo"));

    Manager->AtualizarProgramas();

    EXPECT_EQ(Programas(), esperado.join(u','));
}

// Start-up writes only what changed: rows already as the catalogue has them
// keep their record version, a changed description and a new code are merged.
TEST_F(TQDDatabaseManagerTest, AtualizarProgramasWritesOnlyTheRowsThatChanged) {
    TPermissoes catalogo;
    for (const char* codigo : {"PRG01", "PRG02", "PRG03"})
        catalogo.Add(std::make_shared<TPermissao>(QLatin1String(codigo), 0, QString::fromUtf8("Emissão")));
    TCatalogoGuard guard(catalogo);
    Manager->AtualizarProgramas();
    const auto versoes = [this] {
        return Linhas(
            QStringLiteral("select acodprograma, rdb$record_version from cadprog "
                           "where acodprograma in ('PRG01', 'PRG02') order by 1"));
    };
    const QString antes = versoes();
    Programa(QStringLiteral("PRG03"), QStringLiteral("Descrição antiga"));
    catalogo.Add(std::make_shared<TPermissao>(QStringLiteral("PRG04"), 0, QStringLiteral("Novo")));

    Manager->AtualizarProgramas();

    EXPECT_EQ(versoes(), antes);
    EXPECT_EQ(Programas(), QString::fromUtf8("PRG01:Emissão,PRG02:Emissão,PRG03:Emissão,PRG04:Novo"));
}

// Once a catalogue is merged, the next start-ups with the same catalogue read
// its digest and leave CADPROG alone (a row removed by hand stays removed);
// a program with another catalogue merges it again.
TEST_F(TQDDatabaseManagerTest, AtualizarProgramasLeavesCadprogAloneWhileTheCatalogueIsTheSame) {
    TPermissoes catalogo;
    for (const char* codigo : {"PRG01", "PRG02"})
        catalogo.Add(std::make_shared<TPermissao>(QLatin1String(codigo), 0, QStringLiteral("Programa")));
    TCatalogoGuard guard(catalogo);
    Manager->AtualizarProgramas();
    Executar(QStringLiteral("delete from cadprog where acodprograma = 'PRG02'"));

    TQDDatabaseManager(*FConexao, Estacao).AtualizarProgramas();  // the next start
    EXPECT_EQ(Programas(), QStringLiteral("PRG01:Programa"));

    catalogo.Add(std::make_shared<TPermissao>(QStringLiteral("PRG03"), 0, QStringLiteral("Novo")));
    TQDDatabaseManager(*FConexao, Estacao).AtualizarProgramas();
    EXPECT_EQ(Programas(), QStringLiteral("PRG01:Programa,PRG02:Programa,PRG03:Novo"));
}

// Another station merging at the same moment writes the digest first: this
// start-up's own write of it meets that row once the other commits, and the
// start-up goes on with its merge kept.
TEST_F(TQDDatabaseManagerTest, AtualizarProgramasLeavesTheDigestToAStationThatWroteItFirst) {
    TPermissoes catalogo;
    for (const char* codigo : {"PRG01", "PRG02"})
        catalogo.Add(std::make_shared<TPermissao>(QLatin1String(codigo), 0, QStringLiteral("Programa")));
    TCatalogoGuard guard(catalogo);
    GetLogger();  // built once, before the other station's thread
    const fb::ConnectParams p = Parametros();
    std::latch inserida(1);
    std::thread outra([&] {
        auto banco = fb::Attachment::Open(p);
        auto tra = banco->Start();
        banco->Prepare(*tra, QStringLiteral("insert into catalogo_programas (id, soma) values (1, 'outra')"))
            ->Execute(*tra, {});
        inserida.count_down();
        // This start-up waits on the row meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tra->Commit();
    });
    inserida.wait();
    EXPECT_NO_THROW(Manager->AtualizarProgramas());
    outra.join();
    EXPECT_EQ(Programas(), QStringLiteral("PRG01:Programa,PRG02:Programa"));
    EXPECT_EQ(Linhas(QStringLiteral("select soma from catalogo_programas")), QStringLiteral("outra"));
}

TEST_F(TQDDatabaseManagerTest, AtualizarProgramasKeepsCommittedBatchesWhenALaterOneFails) {
    TPermissoes catalogo;
    for (int i = 1; i <= 25; ++i)
        catalogo.Add(std::make_shared<TPermissao>(i == 22 ? QStringLiteral("CODIGO_LONGO_DEMAIS_PARA_A_COLUNA")
                                                          : QStringLiteral("PRG%1").arg(i, 2, 10, QLatin1Char('0')),
                                                  0, QStringLiteral("Programa")));
    TCatalogoGuard guard(catalogo);

    EXPECT_THROW(Manager->AtualizarProgramas(), EDatabaseError);

    EXPECT_EQ(Linhas(QStringLiteral("select count(*), min(acodprograma), max(acodprograma) from cadprog")),
              QStringLiteral("20:PRG01:PRG20"));
}

// Correction 5 removes codes of screens that no longer exist and renames two,
// once; the merge itself runs at every start-up.
TEST_F(TQDDatabaseManagerTest, AtualizarProgramasCleansObsoleteCodesOnce) {
    TPermissoes catalogo;
    catalogo.Add(std::make_shared<TPermissao>(QStringLiteral("NOVO"), 0, QStringLiteral("Novo")));
    TCatalogoGuard guard(catalogo);
    for (const char* codigo : {"LANFATURAS", "CON_NF_SAI", "EMI_NF_ESTN_SAI", "MANTIDO"})
        Programa(QLatin1String(codigo));
    Programa(QStringLiteral("FAZERREFORCO"), QStringLiteral("Reforço"));
    Programa(QStringLiteral("FAZERSANGRIA"), QStringLiteral("Sangria"));

    Manager->AtualizarProgramas();
    EXPECT_EQ(Programas(), QStringLiteral("FZ_SANGRIA:Sangria,FZ_SUPRIMENTO:Reforço,MANTIDO:PROGRAMA,NOVO:Novo"));
    EXPECT_EQ(Correcoes(), QStringLiteral("5"));

    Programa(QStringLiteral("LANFATURAS"));
    Programa(QStringLiteral("FAZERREFORCO"), QStringLiteral("Reforço"));
    Manager->AtualizarProgramas();
    EXPECT_EQ(Programas(), QStringLiteral("FAZERREFORCO:Reforço,FZ_SANGRIA:Sangria,FZ_SUPRIMENTO:Reforço,"
                                          "LANFATURAS:PROGRAMA,MANTIDO:PROGRAMA,NOVO:Novo"));
}

// A database where an older program already merged the new code would
// refuse the rename with a key violation at every start-up.
TEST_F(TQDDatabaseManagerTest, AtualizarProgramasDropsTheOldCodeWhenTheNewOneExists) {
    TPermissoes catalogo;
    TCatalogoGuard guard(catalogo);
    Programa(QStringLiteral("FAZERREFORCO"), QStringLiteral("Reforço"));
    Programa(QStringLiteral("FZ_SUPRIMENTO"), QStringLiteral("Suprimento"));

    Manager->AtualizarProgramas();

    EXPECT_EQ(Programas(), QStringLiteral("FZ_SUPRIMENTO:Suprimento"));
}

TEST_F(TQDDatabaseManagerTest, AtualizarProgramasReportsItsProgress) {
    TPermissoes catalogo;
    catalogo.Add(std::make_shared<TPermissao>(QStringLiteral("NOVO"), 0, QStringLiteral("Novo")));
    TCatalogoGuard guard(catalogo);
    QStringList textos;
    int dados = 0;
    Manager->SetOnProgresso(
        [&](void* Data, TQDDatabaseManager* Sender, const QString& Mensagem) {
            EXPECT_EQ(Data, &dados);
            EXPECT_EQ(Sender, Manager.get());
            textos << Mensagem;
        },
        &dados);

    Manager->AtualizarProgramas();

    EXPECT_EQ(textos, (QStringList{QStringLiteral("Atualizando todos os programas..."),
                                   QStringLiteral("Comitando alterações..."), QString()}));
}

// ---- Corrections ------------------------------------------------------------------------------------------------

TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesAppliesEachCorrectionAndRecordsIt) {
    const auto casos = Casos();
    PrepararCasos(casos);
    CarregarConfig();

    Manager->AplicarCorrecoes();

    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Estado(), c.Depois);
    }
    EXPECT_EQ(Correcoes(), TodasAsCorrecoes);
}

TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesChangesNothingTheSecondTime) {
    const auto casos = Casos();
    PrepararCasos(casos);
    CarregarConfig();
    Manager->AplicarCorrecoes();
    PrepararCasos(casos);
    QStringList antes;
    for (const auto& c : casos) antes << c.Estado();

    Manager->AplicarCorrecoes();

    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].Nome);
        EXPECT_EQ(casos[i].Estado(), antes[qsizetype(i)]);
    }
    EXPECT_EQ(Correcoes(), TodasAsCorrecoes);
}

// The customer-personalisation code selects what corrections 12, 14 and 15 write.
TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesFollowsTheCustomerCode) {
    struct {
        int CodCliente;
        const char* Modelos;  // modelo_service_os:modelo_service_orcamento
        const char* Tema;
        const char* Formas;  // id:pode_emitir_romaneio, cash means first
    } const casos[] = {
        {20, "1:1", "1", "1:T,2:F"}, {31, "2:2", "1", "1:T,2:F"}, {38, "2:2", "1", "1:T,2:F"},
        {6, "0:0", "0", "1:T,2:T"},  {4, "0:0", "1", "1:T,2:F"},  {41, "0:0", "1", "1:T,2:F"},
        {0, "0:0", "0", "1:T,2:F"},  {42, "0:0", "0", "1:T,2:F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CodCliente);
        Executar(QStringLiteral("delete from correcoes_db"));
        Executar(QStringLiteral("update tabparam set cod_cliente = :c, modelo_service_os = 9, "
                                "modelo_service_orcamento = 9, tema_sistema = 9"),
                 {{QStringLiteral("c"), c.CodCliente}});
        Executar(QStringLiteral(
            "update or insert into formas_pgto (id, pode_emitir_romaneio, is_cash) values (1, 'F', 'T')"));
        Executar(QStringLiteral(
            "update or insert into formas_pgto (id, pode_emitir_romaneio, is_cash) values (2, 'F', 'F')"));
        CarregarConfig();

        Manager->AplicarCorrecoes();

        EXPECT_EQ(Linhas(QStringLiteral("select modelo_service_os, modelo_service_orcamento from tabparam")),
                  QLatin1String(c.Modelos));
        EXPECT_EQ(Linhas(QStringLiteral("select tema_sistema from tabparam")), QLatin1String(c.Tema));
        EXPECT_EQ(Linhas(QStringLiteral("select id, pode_emitir_romaneio from formas_pgto order by id")),
                  QLatin1String(c.Formas));
    }
}

TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesFixesOnlyTheOldCFeLayouts) {
    struct {
        const char* Antes;
        const char* Depois;
    } const casos[] = {{"00.07", "0.07"}, {"00.08", "0.08"}, {"00.09", "00.09"}, {"0.07", "0.07"}};
    CarregarConfig();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Antes);
        Executar(QStringLiteral("delete from correcoes_db"));
        Executar(QStringLiteral("update tabparam set versao_layout_mfe_cfe = :v"), {{QStringLiteral("v"), c.Antes}});
        Manager->AplicarCorrecoes();
        EXPECT_EQ(Linhas(QStringLiteral("select versao_layout_mfe_cfe from tabparam")), QLatin1String(c.Depois));
    }
}

// The two keys moved to the company settings leave the station file at every
// start-up, so a station that starts after the correction ran loses them too.
TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesRemovesTheDiscountKeysFromTheStationAtEveryStart) {
    CarregarConfig();
    TIniFile& arquivo = Estacao.Arquivo();
    const QString secao = QStringLiteral("Miscelaneas");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        arquivo.WriteString(secao, QStringLiteral("DescontoPorPecas"), QStringLiteral("1"));
        arquivo.WriteString(secao, QStringLiteral("QtdePecasParaDesconto"), QStringLiteral("3"));
        arquivo.WriteString(secao, QStringLiteral("SituacaoPadrao"), QStringLiteral("2"));
        Manager->AplicarCorrecoes();
        EXPECT_FALSE(arquivo.ValueExists(secao, QStringLiteral("DescontoPorPecas")));
        EXPECT_FALSE(arquivo.ValueExists(secao, QStringLiteral("QtdePecasParaDesconto")));
        EXPECT_EQ(arquivo.ReadString(secao, QStringLiteral("SituacaoPadrao"), QString()), QStringLiteral("2"));
    }
}

TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesMovesThePrinterSettingsOfTheStation) {
    CarregarConfig();
    TImpressoraOrcamentoConfig& orcamento = Estacao.ImpressoraOrcamento();
    orcamento.SetModelo(2);
    orcamento.SetPorta(QStringLiteral("COM3"));
    orcamento.SetNomeImpPadrao(QStringLiteral("EPSON TM"));
    orcamento.SetTipoComunicacao(1);
    orcamento.SetVelocidade(QStringLiteral("115200"));
    orcamento.SetQtdeLinhasAvancar(3);
    orcamento.SetAtivarGuilhotina(false);
    orcamento.SetPreVisualizar(false);
    Estacao.ImpressoraDAV().SetNomeImpPadrao(QStringLiteral("BEMATECH"));
    Estacao.ImpressoraDAV().SetModelo(1);
    Estacao.ImpressoraPreVenda().SetNomeImpPadrao(QStringLiteral("DARUMA"));
    TIniFile& arquivo = Estacao.Arquivo();
    arquivo.WriteString(QStringLiteral("Impressoras"), QStringLiteral("Relatorios"), QStringLiteral("HP LASER"));
    arquivo.WriteString(QStringLiteral("Impressoras"), QStringLiteral("NotaFiscal"), QStringLiteral("OKI"));
    Estacao.ImpressoraComandas().SetNomeImpPadrao(QStringLiteral("ANTIGA"));
    Estacao.ImpressoraComandas().SetPreVisualizar(false);

    Manager->AplicarCorrecoes();

    const TImpressoraServiceOrcamentosConfig& servico = Estacao.ImpressoraServiceOrcamentos();
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                  .arg(servico.GetModelo())
                  .arg(servico.GetPorta(), servico.GetNomeImpPadrao())
                  .arg(servico.GetTipoComunicacao())
                  .arg(servico.GetVelocidade())
                  .arg(servico.GetQtdeLinhasAvancar())
                  .arg(servico.GetAtivarGuilhotina()),
              QStringLiteral("2|COM3|EPSON TM|1|115200|3|0"));
    EXPECT_EQ(Estacao.ImpressoraServiceOS().GetNomeImpPadrao(), QStringLiteral("BEMATECH"));
    EXPECT_EQ(Estacao.ImpressoraServiceOS().GetModelo(), 1);
    EXPECT_EQ(Estacao.ImpressoraRelatorios().GetNomeImpPadrao(), QStringLiteral("HP LASER"));
    EXPECT_EQ(Estacao.ImpressoraNotaFiscal().GetNomeImpPadrao(), QStringLiteral("OKI"));
    EXPECT_EQ(Estacao.ImpressoraComandas().GetNomeImpPadrao(), QString());
    EXPECT_TRUE(Estacao.ImpressoraComandas().GetPreVisualizar());
    EXPECT_FALSE(arquivo.SectionExists(QStringLiteral("Impressoras")));
    // The PDF/e-mail printers take the name and preview of their printer.
    EXPECT_EQ(Estacao.ImpressoraOrcamentoPdfEmail().GetNomeImpPadrao(), QStringLiteral("EPSON TM"));
    EXPECT_FALSE(Estacao.ImpressoraOrcamentoPdfEmail().GetPreVisualizar());
    EXPECT_EQ(Estacao.ImpressoraDAVPdfEmail().GetNomeImpPadrao(), QStringLiteral("BEMATECH"));
    EXPECT_EQ(Estacao.ImpressoraPreVendaPdfEmail().GetNomeImpPadrao(), QStringLiteral("DARUMA"));
    EXPECT_EQ(Estacao.ImpressoraServiceOrcamentosPdfEmail().GetNomeImpPadrao(), QStringLiteral("EPSON TM"));
    EXPECT_EQ(Estacao.ImpressoraServiceOSPdfEmail().GetNomeImpPadrao(), QStringLiteral("BEMATECH"));
}

// The station file changes only once the printer correction is committed: a
// commit refused leaves the old section for the next start-up to move.
TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesMovesThePrinterSettingsOnlyAfterTheirCommit) {
    CarregarConfig();
    TIniFile& arquivo = Estacao.Arquivo();
    arquivo.WriteString(QStringLiteral("Impressoras"), QStringLiteral("Relatorios"), QStringLiteral("HP LASER"));
    Estacao.ImpressoraDAV().SetNomeImpPadrao(QStringLiteral("BEMATECH"));
    Executar(QStringLiteral("create exception e_teste 'recusado'"));
    Executar(
        QStringLiteral("create trigger correcao_21_recusa on transaction commit as begin "
                       "if (exists(select 1 from correcoes_db where cod_correcao = 21)) then "
                       "exception e_teste; end"));

    EXPECT_THROW(Manager->AplicarCorrecoes(), EDatabaseError);
    EXPECT_EQ(arquivo.ReadString(QStringLiteral("Impressoras"), QStringLiteral("Relatorios"), QString()),
              QStringLiteral("HP LASER"));
    EXPECT_EQ(Estacao.ImpressoraServiceOS().GetNomeImpPadrao(), QString());

    Executar(QStringLiteral("drop trigger correcao_21_recusa"));
    Manager->AplicarCorrecoes();
    EXPECT_EQ(Estacao.ImpressoraRelatorios().GetNomeImpPadrao(), QStringLiteral("HP LASER"));
    EXPECT_EQ(Estacao.ImpressoraServiceOS().GetNomeImpPadrao(), QStringLiteral("BEMATECH"));
    EXPECT_FALSE(arquivo.SectionExists(QStringLiteral("Impressoras")));
}

// A failed correction leaves no row, so it runs again at the next start-up;
// the ones after it wait for that start-up too.
TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesStopsAtTheFirstFailureAndRollsItBack) {
    const auto casos = Casos();
    PrepararCasos(casos);
    CarregarConfig();
    Executar(QStringLiteral("create exception e_teste 'recusado'"));
    Executar(
        QStringLiteral("create trigger produtos_recusa for produtos active before update position 0 as "
                       "begin exception e_teste; end"));

    EXPECT_THROW(Manager->AplicarCorrecoes(), EDatabaseError);

    EXPECT_EQ(Correcoes(), QStringLiteral("2,3,9,12,13,14,15,16,17,20,21,22,23,24,25,26,29"));
    EXPECT_EQ(Linhas(QStringLiteral("select id, validade from pedidos order by id")),
              QStringLiteral("100:400,101:365"));
    EXPECT_EQ(ArquivosCol(), QStringLiteral("ConAvanProdutos.col,ConPagamentos.col,ConVendas.col,"
                                            "DlgFerramentaCalcSugestaoCompra.col"));
}

// A settings row locked by someone else's open transaction (another station's
// correction, a user in the settings dialog) defers the corrections that
// write it to the next start-up instead of failing this one.
TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesDefersCorrectionsWhoseRowsAreLocked) {
    Executar(QStringLiteral("update tabparam set layout_nfe = 4"));
    CarregarConfig();
    auto outra = Banco().Start();
    Banco().Prepare(*outra, QStringLiteral("update tabparam set layout_nfe = 4"))->Execute(*outra, {});

    EXPECT_NO_THROW(Manager->AplicarCorrecoes());
    EXPECT_EQ(Correcoes(), QStringLiteral("2,3,13,15,16,17,20,21,22,23,24,25,26,27,29,30,31,32,33"));

    outra->Rollback();
    Manager->AplicarCorrecoes();
    EXPECT_EQ(Correcoes(), TodasAsCorrecoes);
}

TEST_F(TQDDatabaseManagerTest, AplicarCorrecoesReportsItsProgressInOrder) {
    Executar(
        QStringLiteral("create trigger movcaixa_insert for movcaixa active before insert position 0 as begin end"));
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo) values (100, 7, 'C')"));
    Executar(QStringLiteral("insert into notas (id, tipo, pedido_id) values (1, 'E', 7)"));
    Executar(QStringLiteral("insert into notas (id, tipo, pedido_id) values (2, 'E', 7)"));
    CarregarConfig();
    QStringList textos;
    Manager->SetOnProgresso([&](void*, TQDDatabaseManager*, const QString& Mensagem) { textos << Mensagem; }, nullptr);

    Manager->AplicarCorrecoes();

    const QString colunas = QStringLiteral(
        "Refazendo as definições das colunas da ferramenta de Sugestao de compras e Consulta de produtos");
    const QString obtendo = QStringLiteral("Obtendo dados para iniciar processamento...");
    const QString comitando = QStringLiteral("Comitando alterações...");
    EXPECT_EQ(
        textos.join(u'\n'),
        (QStringList{
             QStringLiteral("Checando a existência da trigger MOVCAIXA_INSERT na tabela MOVCAIXA..."),
             QStringLiteral("Deletando Trigger MOVCAIXA_INSERT da tabela MOVCAIXA..."),
             comitando,
             QString(),
             QStringLiteral("Atualizando Layout NFe..."),
             QString(),
             QStringLiteral("Configurando parâmetro de descontos por peças..."),
             QString(),
             obtendo,
             QString(),
             QStringLiteral("Corrigindo o layout do CFE..."),
             QString(),
             obtendo,
             QString(),
             QStringLiteral("Preparando os setores..."),
             QString(),
             QStringLiteral("Apagando permissoes nao usadas, para cancelamento de DAV e PV..."),
             comitando,
             QString(),
             comitando,
             QString(),
             QStringLiteral("Atualizando todos os programas..."),
             comitando,
             QString(),
             QStringLiteral("Configurando as impressoras do service (Orçamento e Ordem de serviço)..."),
             QString(),
             QStringLiteral("Apagando permissoes nao usadas, para cálculo de custo medio no cadastro de produtos..."),
             comitando,
             QString(),
             QStringLiteral("Configurando as impressoras para Pdf/Email (Pedidos, serviços e orçamentos)..."),
             QString(),
             QStringLiteral("Renomeando a permissão de rejeição da solicitação de compra..."),
             comitando,
             QString(),
             QStringLiteral("Apagando permissoes nao usadas, para lancamento de nf de entrada sem pedido..."),
             comitando,
             QString(),
             QStringLiteral("Obtendo dados para iniciar processamento de vinculação do pedido de compra com as nfs..."),
             QStringLiteral("Registros processados: 1/2"),
             QStringLiteral("Registros processados: 2/2"),
             QString(),
             QStringLiteral("Criando sequencia de uso exclusivo do pedido de compra"),
             QString(),
             QStringLiteral("Corrigindo a quantidade da embalagem no cadastro de produtos"),
             QString(),
             QStringLiteral("Corrigindo o indicador do intermediador e presença dos pedidos com valor indefinido"),
             QString(),
             colunas,
             QString(),
             colunas,
             QString(),
             QStringLiteral("Refazendo as definições das colunas consulta de contas a pagar"),
             QString(),
         })
            .join(u'\n'));
}

// Two stations starting together, each with the start-up's sequence: each
// correction is applied by one of them, and neither start-up fails. Correction
// 26 adds the last purchase-order number to a sequence, so a second
// application would show as a doubled value. A correction one station finds
// locked by the other's waits for the next start-up, run here by a third.
TEST_F(TQDDatabaseManagerTest, TwoStationsStartingTogetherApplyEachCorrectionOnce) {
    const auto casos = Casos();
    PrepararCasos(casos);
    CarregarConfig();
    // Enough entries for the two merges to meet over several batches.
    TPermissoes catalogo;
    for (int i = 1; i <= 65; ++i)
        catalogo.Add(std::make_shared<TPermissao>(QStringLiteral("PRG%1").arg(i), 0, QStringLiteral("Programa")));
    TCatalogoGuard guard(catalogo);
    GetLogger();  // built once, before the stations' threads log
    const fb::ConnectParams p = Parametros();
    std::latch largada(2);
    std::array<QString, 2> erros;
    auto estacao = [&](int n) {
        try {
            auto conexao = TConnection::CriarConexao(p.database, p.user, p.password);
            TLocalConfig config(Pasta.Arquivo(QStringLiteral("estacao%1.ini").arg(n)));
            TQDDatabaseManager manager(*conexao, config);
            largada.arrive_and_wait();
            manager.AtualizarProgramas();
            manager.AplicarCorrecoes();
        } catch (const Exception& e) {
            erros[std::size_t(n)] = e.ClassName() + QStringLiteral(": ") + e.Message();
        }
    };
    std::thread primeira(estacao, 0);
    std::thread segunda(estacao, 1);
    primeira.join();
    segunda.join();

    EXPECT_EQ(erros[0], QString());
    EXPECT_EQ(erros[1], QString());
    const QString sequencia =
        QStringLiteral("select valor from tbl_sequencias where nome = 'pedidos_compra' and acodempresa = '1'");
    EXPECT_EQ(Linhas(sequencia), QStringLiteral("57"));

    Manager->AtualizarProgramas();
    Manager->AplicarCorrecoes();
    EXPECT_EQ(Linhas(sequencia), QStringLiteral("57"));
    EXPECT_EQ(Correcoes(), QStringLiteral("2,3,5,9,12,13,14,15,16,17,20,21,22,23,24,25,26,27,29,30,31,32,33"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from cadprog where acodprograma starting with 'PRG'")),
              QStringLiteral("65"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Estado(), c.Depois);
    }
}

// ---- Sectors ----------------------------------------------------------------------------------------------------

namespace tst_uDatabaseManager_impl {

class TControlePorSetorTest : public TQDDatabaseManagerTest {
protected:
    TControlePorSetorTest() {
        Executar(QStringLiteral(
            "insert into setores_emp (id, nome, acodempresa, sigla, tipo) values (1, 'LOJA', '1', 'LJ', '01')"));
        Executar(QStringLiteral(
            "insert into setores_emp (id, nome, acodempresa, sigla, tipo) values (2, 'DEPOSITO', '1', 'DP', '02')"));
        Executar(QStringLiteral(
            "insert into setores_emp (id, nome, acodempresa, sigla, tipo) values (11, 'EXTRA', '1', 'EX', '01')"));
        Executar(QStringLiteral(
            "insert into setores_emp (id, nome, acodempresa, sigla, tipo) values (1002, 'VELHO', '1', 'V', '09')"));
        Executar(QStringLiteral(
            "insert into produtos (acodempresa, acodproduto, tipoproduto, aembalagem) values ('1', 1, '1', 1)"));
        Executar(QStringLiteral(
            "insert into produtos (acodempresa, acodproduto, tipoproduto, aembalagem) values ('1', 2, '2', 1)"));
        Estoque(1, 1, 10, 2, 1);
        Estoque(1, 1001, 0, 0, 0);
        Estoque(2, 1, 5, 0, 0);
        Estoque(1, 11, 4, 0, 0);
    }
    void Estoque(int Produto, int Setor, int Atual, int Reservado, int Bloqueado) {
        Executar(QStringLiteral("update or insert into produtos_estoque (acodempresa, acodproduto, setor_id, "
                                "nestoqatual, nestoqreserv, nestoqbloq, nestoqinicial) "
                                "values ('1', :p, :s, :a, :r, :b, 0)"),
                 {{QStringLiteral("p"), Produto},
                  {QStringLiteral("s"), Setor},
                  {QStringLiteral("a"), Atual},
                  {QStringLiteral("r"), Reservado},
                  {QStringLiteral("b"), Bloqueado}});
    }
    QString Gemeos() {
        return Linhas(QStringLiteral("select id, nome, sigla, tipo from setores_emp where id > 1000 order by id"));
    }
    QString EstoqueGemeos() {
        return Linhas(
            QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as integer), "
                           "cast(nestoqreserv as integer), cast(nestoqbloq as integer), "
                           "cast(nestoqinicial as integer) from produtos_estoque where setor_id > 1000 "
                           "order by 1, 2"));
    }
    QString Movimentos() {
        return Linhas(
            QStringLiteral("select acodproduto, setor_id, cast(nqtdemov as integer), atipomov, aobservacao "
                           "from movestoq order by 1, 2"));
    }
};

}  // namespace tst_uDatabaseManager_impl

TEST_F(TControlePorSetorTest, PrepararControlePorSetorMakesFiscalTwinsOnce) {
    CarregarConfig();

    Manager->PrepararControlePorSetor();

    EXPECT_EQ(Gemeos(), QStringLiteral("1001:LOJA F:LJF:01,1002:DEPOSITO F:DPF:02"));
    EXPECT_EQ(EstoqueGemeos(), QStringLiteral("1:1001:10:2:1:13"));
    EXPECT_EQ(Movimentos(), QStringLiteral("1:1001:13:I:Estoque Inicial"));
    EXPECT_EQ(Correcoes(), QStringLiteral("8"));

    Estoque(1, 1, 20, 0, 0);
    Manager->PrepararControlePorSetor();
    EXPECT_EQ(EstoqueGemeos(), QStringLiteral("1:1001:10:2:1:13"));
    EXPECT_EQ(Movimentos(), QStringLiteral("1:1001:13:I:Estoque Inicial"));
}

// Customer 6 keeps one stock: the twins are made without stock of their own.
TEST_F(TControlePorSetorTest, PrepararControlePorSetorCopiesNoStockForCustomerSix) {
    Executar(QStringLiteral("update tabparam set cod_cliente = 6"));
    CarregarConfig();

    Manager->PrepararControlePorSetor();

    EXPECT_EQ(Gemeos(), QStringLiteral("1001:LOJA F:LJF:01,1002:DEPOSITO F:DPF:02"));
    EXPECT_EQ(EstoqueGemeos(), QStringLiteral("1:1001:0:0:0:0"));
    EXPECT_EQ(Movimentos(), QString());
}
