/*
 * Checks TConfig, the settings object over one company's row of tabparam, against a real database
 * and a station INI file. The common path is to change the row or the file, reload, call one
 * accessor or factory, and then compare its result or the columns read back through another
 * attachment. Fixtures own the TConfig and the replaceable factories and hooks, which are
 * process-wide and therefore have to be put back after a test. Changes made with Ajustar reload
 * the settings, while those made with Executar leave the loaded row stale, and many tests depend
 * on that difference. The last group uses no database and checks the per-user store inside a
 * temporary configuration folder.
 */
#include <dmConfig.h>

#include "BancoConfiguracoes.h"

#include <dmUsuarios.h>
#include <uQD_Proc.h>

#include <Currency.h>
#include <IniFiles.h>
#include <MessageHook.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uVarConst.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace tst_dmConfigEmpresa_impl {

// A controller that remembers what the settings gave it.
class TControladorGravado : public INFeControlador {
public:
    void SetSalvarXml(bool Valor) override { SalvarXml = Valor; }
    bool GetSalvarXml() const override { return SalvarXml; }
    void SetPastaXml(const QString& Pasta) override { PastaXml = Pasta; }
    QString GetPastaXml() const override { return PastaXml; }
    bool SalvarXml = false;
    // Starts as a marker instead of an empty string, so a folder that was never set can be told
    // from one set to empty.
    QString PastaXml = QStringLiteral("<unset>");
};

// A fixture database with the process-wide connection, query factory and
// application bundle, company "1" in "SP", user 5 logged on and a station
// file saying this is station 1.
class TConfigTest : public TBancoConfiguracoes {
protected:
    // The order matters: ArquivoConfig has to name the temporary file before Estacao writes to it,
    // and the station, company and user are in place before the TConfig is constructed.
    TConfigTest() {
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        Estacao("");
        DefinirEmpresa("1", QStringLiteral("SP"));
        NovoUsuario(5, QStringLiteral("ANA"));
        Logar(5);
        Cfg = std::make_unique<TConfig>();
        // Config is a plain pointer to the object Cfg owns, for code that reaches the settings
        // without being handed an instance, such as the static ConfigurarEditCodProduto.
        Config = Cfg.get();
    }
    // Clears the process-wide state a test may have left, since the hooks and factories often
    // capture locals or the fixture itself. Config is nulled before Cfg is destroyed so that it
    // never points at a dead object. The members are destroyed after this body, so the temporary
    // folder still exists while the settings are released.
    ~TConfigTest() override {
        Config = nullptr;
        Cfg.reset();
        SetMessageBoxHook({});
        CriarNFe_Controlador400 = nullptr;
        CriarNFCe_Controlador400 = nullptr;
        CriarProductImagesServicesFactory = nullptr;
        ProductImagesServicesFactory.reset();
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    // Station 1 plus the given sections.
    void Estacao(const QByteArray& Secoes) { QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n" + Secoes); }
    // Changes row "1" behind the settings' back, then reloads them.
    void Ajustar(const QString& Atribuicoes, const fb::ParamValues& Valores = {}) {
        // The assignments are spliced into the SQL as text, so values that vary or may be null go
        // through named parameters such as :v. The where clause leaves the rows of other companies
        // as they were.
        Executar(QStringLiteral("update tabparam set ") + Atribuicoes + QStringLiteral(" where acodempresa = '1'"),
                 Valores);
        // Without this reload Cfg would go on answering from the row it read earlier. Tests that
        // want exactly that stale row call Executar directly.
        Cfg->RecarregarParametros();
    }
    // The committed value, read from another attachment.
    QVariant Coluna(const QString& Nome, const QString& Empresa = QStringLiteral("1")) {
        // Takes the first row without checking, so the company must have one. A null column comes
        // back as an invalid QVariant, which is how the tests recognise null.
        return Consultar(QStringLiteral("select ") + Nome + QStringLiteral(" from tabparam where acodempresa = :e"),
                         {{QStringLiteral("e"), Empresa}})[0][0];
    }
    // The caller's order of changing settings, then the commit.
    // As a settings screen saves: a TConfig of its own in a session (the
    // shared transaction only reads), then the process-wide one reloads.
    // Carregado runs once the screen has read the row.
    void Salvar(const std::function<void(TConfig&)>& Alterar, const std::function<void()>& Carregado = {}) {
        // The session is declared before the TConfig that works on its context, so it is destroyed
        // after it.
        auto sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        TConfig edicao(nullptr, sessao->Contexto());
        edicao.RecarregarParametros();
        // The gap between reading the row and editing it is where a test lets another station
        // change the same row.
        if (Carregado) Carregado();
        edicao.Tab_Param.Edit();
        Alterar(edicao);
        // Post closes the edit in the dataset, ApplyUpdates sends it to the database, and the
        // commit makes it visible to the other attachment that Coluna reads from. Leaving out a
        // step would make the later checks see old values.
        edicao.Tab_Param.Post();
        edicao.Tab_Param.ApplyUpdates();
        sessao->Commit();
        // The edit happened in a separate TConfig, so the process-wide one still holds the old row
        // until it reloads.
        Cfg->RecarregarParametros();
    }
    // Committed audit entries in order: kind and text.
    QStringList Auditoria() {
        QStringList lista;
        // Sorting by id gives the order in which the entries were numbered. An entry looks like
        // "02|ENTRADA NO MODO DE CONTINGENCIA SCAN".
        for (const fb::Row& r : Consultar(QStringLiteral("select tipo, observacoes from log_sys order by id")))
            lista << r[0].toString() + u'|' + r[1].toString();
        return lista;
    }

    // Declared before Cfg, so the folder outlives the settings object that reads the station file
    // in it.
    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TConfig> Cfg;
};

// Adds nothing to the base; it gives the e-mail tests a suite name of their own.
class TEmailAccountTest : public TConfigTest {};

// These messages are compared as whole texts, accents included, so a change of wording in the
// settings has to be repeated here.
const QString LayoutNaoSuportado = QStringLiteral("Versao de Layout da NF-e não suportada.");
const QString PastaNFeInvalida = QStringLiteral(
    "A pasta de armazenamento dos XMLs de comunicação da NF-e com a SEFAZ é inválida. "
    "Verifique nas configurações e tente novamente");
const QString PastaNFCeInvalida = QStringLiteral(
    "A pasta de armazenamento dos XMLs de comunicação da NFC-e com a SEFAZ é inválida. "
    "Verifique nas configurações e tente novamente");

}  // namespace tst_dmConfigEmpresa_impl

using tst_dmConfigEmpresa_impl::LayoutNaoSuportado;
using tst_dmConfigEmpresa_impl::PastaNFCeInvalida;
using tst_dmConfigEmpresa_impl::PastaNFeInvalida;
using tst_dmConfigEmpresa_impl::TConfigTest;
using tst_dmConfigEmpresa_impl::TControladorGravado;
using tst_dmConfigEmpresa_impl::TEmailAccountTest;

// ---- Loading ----------------------------------------------------------------------

TEST_F(TConfigTest, RecarregarParametrosMergesAppConfigAndIgnoresBlankText) {
    ConfiguracaoAplicacao->SetBoolean(QStringLiteral("produtos.grupo_requerido"), true);
    const QString antes = ConfiguracaoAplicacao->GetText();
    // Three kinds of blank: a null column, a null string and a string of spaces. The merged text
    // has to stay the same after each of them.
    for (const QVariant& vazio : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("   "))}) {
        SCOPED_TRACE(vazio.toString().toStdString());
        Ajustar(QStringLiteral("app_config = :v"), {{QStringLiteral("v"), vazio}});
        EXPECT_EQ(ConfiguracaoAplicacao->GetText(), antes);
    }
    // The column holds key=value pairs separated by semicolons, and the reload lays them over what
    // the application configuration already has.
    Ajustar(QStringLiteral("app_config = 'fiscal.enviar_tags_reforma_tributaria=False;integracoes.equals.ativa=True'"));
    // The default passed is the opposite of the expected value, so a key that was not merged would
    // fail the check. The next line does the same the other way round.
    EXPECT_FALSE(ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("fiscal.enviar_tags_reforma_tributaria"), true));
    EXPECT_TRUE(ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("integracoes.equals.ativa"), false));
    // This key is not named in the column, so it must survive: the reload merges and does not
    // replace.
    EXPECT_TRUE(ConfiguracaoAplicacao->GetBoolean(QStringLiteral("produtos.grupo_requerido")));
}

// A reload calls the registered creator with the address and key of the row and puts the result in
// place of the factory held before.
TEST_F(TConfigTest, RecarregarParametrosRenewsTheProductImagesFactory) {
    QStringList chamadas;
    CriarProductImagesServicesFactory = [&](const QString& EndPoint, const QString& ApiKey) {
        chamadas << EndPoint + QStringLiteral("|") + ApiKey;
        return std::make_shared<IProductImagesServicesFactory>();
    };
    Ajustar(QStringLiteral("end_point_wms = 'https://wms.exemplo.com.br', api_key_wms = 'K1'"));
    // A weak pointer watches the first factory without keeping it alive. With a shared pointer
    // here it could never expire, and a leaked old factory would go unnoticed.
    const std::weak_ptr<IProductImagesServicesFactory> primeira = ProductImagesServicesFactory;
    // Changes the key alone, so the second call must carry the same address with K2.
    Ajustar(QStringLiteral("api_key_wms = 'K2'"));
    EXPECT_EQ(chamadas, QStringList({"https://wms.exemplo.com.br|K1", "https://wms.exemplo.com.br|K2"}));
    EXPECT_TRUE(primeira.expired());
    EXPECT_TRUE(ProductImagesServicesFactory);
}

// An older database without the column reloads and keeps the factory it has.
TEST_F(TConfigTest, RecarregarParametrosWithoutApiKeyColumnLeavesTheFactory) {
    int chamadas = 0;
    CriarProductImagesServicesFactory = [&](const QString&, const QString&) {
        ++chamadas;
        return std::make_shared<IProductImagesServicesFactory>();
    };
    // A recognisable instance is installed first, so the check can tell "left alone" from
    // "replaced by an equal one" by comparing pointers.
    const auto anterior = std::make_shared<IProductImagesServicesFactory>();
    ProductImagesServicesFactory = anterior;
    // Removes the column from the table, so the following reload reads a row that has no such
    // field at all, which is different from a null one.
    Executar(QStringLiteral("alter table tabparam drop api_key_wms"));
    Cfg->RecarregarParametros();
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(ProductImagesServicesFactory, anterior);
}

// The codes 10, 11 and 12 tell which of the rows "0", "1" and "2" was read. Company "9" has no
// row, so the lowest key "0" answers with 10, as it does for an empty company and for no company
// source.
TEST_F(TConfigTest, TabParamReadsTheCurrentCompanyElseTheLowestKey) {
    Executar(QStringLiteral("update tabparam set cod_cliente = 11"));
    // Row "0" is inserted after row "1", so picking the first row stored instead of the lowest key
    // would give 11 and fail.
    Executar(QStringLiteral("insert into tabparam (acodempresa, cod_cliente) values ('0', 10)"));
    Executar(QStringLiteral("insert into tabparam (acodempresa, cod_cliente) values ('2', 12)"));
    struct {
        const char* Empresa;  // null: no company source
        int CodCliente;
    } const casos[] = {{"2", 12}, {"1", 11}, {"9", 10}, {"", 10}, {nullptr, 10}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa ? c.Empresa : "<unset>");
        DefinirEmpresa(c.Empresa);
        Cfg->RecarregarParametros();
        EXPECT_EQ(Cfg->GetCodCliente(), c.CodCliente);
    }
}

// ---- Saving -----------------------------------------------------------------------

TEST_F(TConfigTest, PostCutsBothQueryAddressesAtTheirFirstQuestionMark) {
    Cfg->RecarregarParametros();
    Salvar([&](TConfig& C) {
        // The text after the address holds two question marks. Cutting at the last one would leave
        // "?p=1|2|3" behind, so this pins the cut to the first.
        C.NFCeConfig.SetUrlConsultaHomologacao(
            QStringLiteral("https://homologacao.nfce.fazenda.sp.gov.br/consulta?p=1|2|3?x"));
        // A question mark with nothing after it is dropped too.
        C.NFCeConfig.SetUrlConsultaProducao(QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta?"));
        C.NFCeConfig.SetUrlConsultaQrCode(QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?a=1"));
    });
    EXPECT_EQ(Coluna(QStringLiteral("nfce_ws_cons_hom")), "https://homologacao.nfce.fazenda.sp.gov.br/consulta");
    EXPECT_EQ(Coluna(QStringLiteral("nfce_ws_cons_prod")), "https://www.nfce.fazenda.sp.gov.br/consulta");
    // Only the two consultation addresses are cut.
    EXPECT_EQ(Coluna(QStringLiteral("nfce_ws_cons_qrcode_chave")), "https://www.nfce.fazenda.sp.gov.br/qrcode?a=1");
}

// Another station's change to a column this one did not touch survives the save.
TEST_F(TConfigTest, ApplyUpdatesWritesOnlyChangedColumnsAndNeverUpdated) {
    // Gives each column a value that differs from the one the edit or the other station will
    // write, so an unchanged result cannot pass by chance.
    Ajustar(QStringLiteral("serie_nfe = 1, ambiente = 2, updated = 'T', ltab_enter = 'F'"));
    // The edit loads serie_nfe as 1, the other station then stores 7, and the edit saves ambiente
    // and ltab_enter. Writing the whole row back would return serie_nfe to 1 and lose that
    // station's change.
    Salvar(
        [&](TConfig& C) {
            C.SetAmbiente(1);
            C.SetTabEnter(true);
            // The edit does assign this field, yet the column has to stay 'T': a changed value in
            // UPDATED is left out of the save.
            C.Tab_Param.FieldByName(QStringLiteral("UPDATED")).SetAsString(QStringLiteral("F"));
        },
        [&] { Executar(QStringLiteral("update tabparam set serie_nfe = 7")); });
    EXPECT_EQ(Coluna(QStringLiteral("ambiente")).toInt(), 1);
    EXPECT_EQ(Coluna(QStringLiteral("ltab_enter")), "T");
    EXPECT_EQ(Coluna(QStringLiteral("serie_nfe")).toInt(), 7);
    EXPECT_EQ(Coluna(QStringLiteral("updated")), "T");
}

// Covers text, decimal, null, integer and indexed columns. The index bases differ: SetLinhaCom
// counts from 0, so 7 lands in alinhacom8, while SetSituacao and SetObservacaoNota count from 1,
// so 2 lands in asituacao2 and 4 in alinhacomv4.
TEST_F(TConfigTest, SettersStoreTheirTypesInTheRow) {
    // Starts from 15 so that the null found afterwards proves the setter cleared the column.
    Ajustar(QStringLiteral("vendedor_online_id = 15"));
    Salvar([&](TConfig& C) {
        C.SetUF(QStringLiteral("MG"));
        C.SetPIS(1.65);
        // An invalid QVariant stands for null here, not for zero.
        C.SetVendedorOnlineId(QVariant());
        C.SetBxContaId(3);
        C.SetSituacao(2, QStringLiteral("PROTESTADO"));
        C.SetLinhaCom(7, QStringLiteral("VOLTE SEMPRE"));
        C.SetObservacaoNota(4, QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP"));
        // The text is longer than what is kept: 250 characters go in and the first 200 are stored,
        // without an error.
        C.SetObsDefaultDuplicata(QString(250, u'x'));
    });
    EXPECT_EQ(Coluna(QStringLiteral("uf")), "MG");
    EXPECT_EQ(Coluna(QStringLiteral("npis")).toDouble(), 1.65);
    EXPECT_FALSE(Coluna(QStringLiteral("vendedor_online_id")).isValid());
    EXPECT_EQ(Coluna(QStringLiteral("bx_conta_id")).toInt(), 3);
    EXPECT_EQ(Coluna(QStringLiteral("asituacao2")), "PROTESTADO");
    EXPECT_EQ(Coluna(QStringLiteral("alinhacom8")), "VOLTE SEMPRE");
    EXPECT_EQ(Coluna(QStringLiteral("alinhacomv4")), "DOCUMENTO EMITIDO POR ME OU EPP");
    EXPECT_EQ(Coluna(QStringLiteral("obs_default_duplicata")), QString(200, u'x'));
}

// Column setters write into the open edit of Tab_Param, so a caller must call Edit first. Without
// it the dataset raises and nothing is changed.
TEST_F(TConfigTest, SetterOutsideEditStateIsRefused) {
    Cfg->RecarregarParametros();
    EXPECT_THROW(Cfg->SetTabEnter(true), EDatabaseError);
}

// ---- Customer code -------------------------------------------------------------------

TEST_F(TConfigTest, SetCodClienteCommitsAtOnceAndRefreshes) {
    Ajustar(QStringLiteral("cod_cliente = 0"));
    // Unlike the other setters this one needs no Edit, Post or commit from the caller. The value
    // is already visible from another attachment when it returns, and the loaded row has it too.
    Cfg->SetCodCliente(27);
    EXPECT_EQ(Coluna(QStringLiteral("cod_cliente")).toInt(), 27);
    EXPECT_EQ(Cfg->GetCodCliente(), 27);
    EXPECT_TRUE(Cfg->GetUsaCodigoFortes());
    // Without a company source the row read is the one written.
    DefinirEmpresa(nullptr);
    // With no company the reading falls back to the lowest key, which is row "1" here. The write
    // has to choose that same row, or the getter would not return 4.
    Cfg->SetCodCliente(4);
    EXPECT_EQ(Coluna(QStringLiteral("cod_cliente")).toInt(), 4);
    EXPECT_EQ(Cfg->GetCodCliente(), 4);
}

// Storing nothing for a company without a row would be reported as success.
TEST_F(TConfigTest, SetCodClienteOfCompanyWithoutRowRaisesAndStoresNothing) {
    Ajustar(QStringLiteral("cod_cliente = 3"));
    // Company "5" has no row. Reading would fall back to row "1", but writing must not, or company
    // "1" would receive the code 9.
    DefinirEmpresa("5");
    EXPECT_THROW(Cfg->SetCodCliente(9), EOperationError);
    EXPECT_FALSE(Cfg->IBTransaction1.InTransaction());  // never left open, holding back garbage collection
    EXPECT_EQ(Coluna(QStringLiteral("cod_cliente")).toInt(), 3);
}

// ---- Contingency ----------------------------------------------------------------------

TEST_F(TConfigTest, EntrarContingenciaSetsEveryRowWithItsAuditEntry) {
    Executar(QStringLiteral("insert into tabparam (acodempresa, modo_emissao_nfe) values ('2', 0)"));
    // The audit text depends on the mode: 4 is logged as FS-DA, while 5 and 6 share the SCAN text.
    struct {
        Byte Modo;
        const char* Auditoria;
    } const casos[] = {{4, "02|ENTRADA NO MODO DE CONTINGENCIA FS-DA"},
                       {5, "02|ENTRADA NO MODO DE CONTINGENCIA SCAN"},
                       {6, "02|ENTRADA NO MODO DE CONTINGENCIA SCAN"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Modo));
        // Empties the log for each case, so the comparison below sees the entry of this switch
        // alone.
        Executar(QStringLiteral("delete from log_sys"));
        Cfg->RecarregarParametros();
        QList<QObject*> avisados;
        Cfg->SetOnModoEmissaoAlterado([&](QObject* Sender) { avisados << Sender; });
        Cfg->EntrarContingencia(c.Modo, QStringLiteral("FALHA NA SEFAZ"));
        // Two company rows change but a single entry is expected: the audit records the switch,
        // not the rows.
        EXPECT_EQ(Auditoria(), QStringList({c.Auditoria}));
        for (const char* empresa : {"1", "2"}) {
            EXPECT_EQ(Coluna(QStringLiteral("modo_emissao_nfe"), empresa).toInt(), c.Modo);
            // The stored phrase is the reason between a fixed opening and the moment of the
            // switch, with a two-digit year and a closing semicolon. It can be compared literally
            // because the test clock stands still.
            EXPECT_EQ(Coluna(QStringLiteral("frase_conting"), empresa),
                      "ENT. EM CONTING. EM DECORRENCIA DE FALHA NA SEFAZ DESDE 13/12/26 10:30:00;");
        }
        EXPECT_EQ(Cfg->GetModoEmissaoNFe(), c.Modo);
        EXPECT_EQ(Cfg->GetDhCont(), QdTeste::InstanteFixo());
        // The handler runs once per switch and receives the settings object itself as the sender.
        EXPECT_EQ(avisados, QList<QObject*>({Cfg.get()}));
    }
}

TEST_F(TConfigTest, SairContingenciaClearsEveryRow) {
    Executar(QStringLiteral("insert into tabparam (acodempresa) values ('2')"));
    Cfg->RecarregarParametros();
    // Enters contingency first so there is a mode, a phrase and a time to clear. The handler is
    // attached afterwards, so the single notice counted belongs to the exit.
    Cfg->EntrarContingencia(6, QStringLiteral("QUEDA DE ENERGIA"));
    int avisos = 0;
    Cfg->SetOnModoEmissaoAlterado([&](QObject*) { ++avisos; });
    Cfg->SairContingencia();
    // The entry written on the way in is still in the log, so only the last one is compared.
    EXPECT_EQ(Auditoria().last(), "02|SAÍDA DO MODO DE CONTINGENCIA");
    for (const char* empresa : {"1", "2"}) {
        // Leaving writes mode 0, while the phrase and the time go back to null. Through the
        // getters those nulls read as an empty text and a default TDateTime.
        EXPECT_EQ(Coluna(QStringLiteral("modo_emissao_nfe"), empresa).toInt(), 0);
        EXPECT_FALSE(Coluna(QStringLiteral("frase_conting"), empresa).isValid());
        EXPECT_FALSE(Coluna(QStringLiteral("dh_cont"), empresa).isValid());
    }
    EXPECT_EQ(Cfg->GetModoEmissaoNFe(), 0);
    EXPECT_EQ(Cfg->GetFraseConting(), QString());
    EXPECT_EQ(Cfg->GetDhCont(), TDateTime());
    EXPECT_EQ(avisos, 1);
}

// The old program swallowed this failure, leaving the user to believe the
// notes went out in contingency.
TEST_F(TConfigTest, EntrarContingenciaFailureRollsBackKeepsModeAndRaises) {
    // The constraint lets normal phrases through and refuses one containing RECUSADO, which makes
    // the database itself fail the update in the middle of the switch.
    Executar(
        QStringLiteral("alter table tabparam add constraint ck_teste_motivo "
                       "check (frase_conting is null or frase_conting not like '%RECUSADO%')"));
    Ajustar(QStringLiteral("modo_emissao_nfe = 0"));
    int avisos = 0;
    Cfg->SetOnModoEmissaoAlterado([&](QObject*) { ++avisos; });
    EXPECT_THROW(Cfg->EntrarContingencia(5, QStringLiteral("RECUSADO")), EDatabaseError);
    EXPECT_FALSE(Cfg->IBTransaction1.InTransaction());  // nothing of the attempt is left open
    // The audit entry and the mode stand or fall together, so a failed switch must leave no entry
    // behind.
    EXPECT_EQ(Auditoria(), QStringList());
    EXPECT_EQ(Coluna(QStringLiteral("modo_emissao_nfe")).toInt(), 0);
    EXPECT_EQ(Cfg->GetModoEmissaoNFe(), 0);
    // Listeners are told of a switch that took place, never of one that was attempted.
    EXPECT_EQ(avisos, 0);
}

// No audit entry, no switch.
TEST_F(TConfigTest, ContingencySwitchWithoutLoggedUserRaisesAndKeepsMode) {
    Ajustar(QStringLiteral("modo_emissao_nfe = 0"));
    UsuarioLogado = nullptr;
    // The switch needs a logged user for its audit entry. Without one it raises, and the stored
    // mode stays 0.
    EXPECT_THROW(Cfg->EntrarContingencia(4, QStringLiteral("FALHA")), EInvalidOperation);
    EXPECT_EQ(Coluna(QStringLiteral("modo_emissao_nfe")).toInt(), 0);
}

// ---- NF-e and NFC-e controllers -----------------------------------------------------------

class TControladoresTest : public TConfigTest {
protected:
    // Installs factories that build no real controller: they join the arguments they receive with
    // '|' into Argumentos and return the shared recorder. The arguments can then be compared as
    // one text, in order.
    TControladoresTest() {
        // The station's schema folder must exist to be taken (/tmp always does).
        Estacao("[NFe]\r\npasta_schemas=/tmp\r\nnum_serie_cert=5A3F09\r\nCertificadoCurrentUser=1\r\n");
        // Captures the fixture and reads Controlador when it is called, so a test may replace the
        // recorder between calls.
        CriarNFe_Controlador400 = [this](Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                         const QString& UFSefaz, const QString& NumSerie, int Local) {
            Argumentos = QStringList{QString::number(Ambiente), PastaSchemas, UFEmitente, UFSefaz, NumSerie,
                                     QString::number(Local)}
                             .join(u'|');
            return Controlador;
        };
        CriarNFCe_Controlador400 = [this](Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                          const QString& UFSefaz, const QString& NumSerie, int Local, int IdToken,
                                          const QString& CSC, const QString& UrlConsulta, const QString& UrlQrCode) {
            Argumentos =
                QStringList{
                    QString::number(Ambiente), PastaSchemas, UFEmitente,  UFSefaz,  NumSerie, QString::number(Local),
                    QString::number(IdToken),  CSC,          UrlConsulta, UrlQrCode}
                    .join(u'|');
            return Controlador;
        };
    }
    // Still holding this marker after a call proves that the factory was never reached.
    QString Argumentos = QStringLiteral("<not created>");
    std::shared_ptr<TControladorGravado> Controlador = std::make_shared<TControladorGravado>();
};

// The third field is the company's state and the fourth the authoriser. Modes 0 and 4 take the
// authoriser from the uf column, while 5 gives VN and 6 gives VR whatever that column holds.
TEST_F(TControladoresTest, CriarControladorNFeTakesTheAuthoriserFromTheEmissionMode) {
    struct {
        int Modo;
        const char* Argumentos;
    } const casos[] = {{0, "2|/tmp|SP|RJ|5A3F09|1"},
                       {4, "2|/tmp|SP|RJ|5A3F09|1"},
                       {5, "2|/tmp|SP|VN|5A3F09|1"},
                       {6, "2|/tmp|SP|VR|5A3F09|1"}};
    // uf is RJ while the company is in SP, so swapping the two arguments would show up. Saving is
    // off, which keeps the folder check out of this test.
    Ajustar(QStringLiteral("ambiente = 2, uf = 'RJ', layout_nfe = 5, gravar_xml_ws = 'F'"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modo);
        // Changed behind the settings' back: the factory refreshes first.
        Executar(QStringLiteral("update tabparam set modo_emissao_nfe = :m"), {{QStringLiteral("m"), c.Modo}});
        // Mode 6, for example, was stored after the last reload, so "VR" can appear only if the
        // call reads the row again.
        Cfg->CriarControladorNFe();
        EXPECT_EQ(Argumentos, c.Argumentos);
    }
}

// Inside an emission the factories use the row read when the note started.
TEST_F(TControladoresTest, CriarControladoresInsideLeituraUnicaKeepTheRowItRead) {
    Ajustar(QStringLiteral("ambiente = 2, uf = 'RJ', layout_nfe = 5, gravar_xml_ws = 'F', modo_emissao_nfe = 0, "
                           "nfce_ambiente = 2, nfce_uf_sefaz = 'RJ', nfce_id_token = 1"));
    // The scope fixes the row for as long as it lives. What is stored after this line must not
    // reach the controllers created below, or one note could be issued with two sets of settings.
    const TConfig::TLeituraUnica emissao(*Cfg);
    Executar(QStringLiteral("update tabparam set modo_emissao_nfe = 5, nfce_uf_sefaz = 'MG'"));
    Cfg->CriarControladorNFe();
    EXPECT_EQ(Argumentos, "2|/tmp|SP|RJ|5A3F09|1");
    Cfg->CriarControladorNFCe();
    // Compares the first four fields, which end with the authoriser: it stays RJ although the
    // column now says MG. The remaining fields were not set up by this test.
    EXPECT_EQ(Argumentos.section(u'|', 0, 3), "2|/tmp|SP|RJ");
}

// Each emission reads the row as it stands when its note starts: unchanged,
// the row read before stands; changed by another station between two
// emissions, or written in the emissions' own transaction (whose writes keep
// one version number), the next emission sees it.
TEST_F(TControladoresTest, EachLeituraUnicaSeesWhatChangedSinceThePreviousOne) {
    Ajustar(QStringLiteral("ambiente = 2, uf = 'RJ', layout_nfe = 5, gravar_xml_ws = 'F', modo_emissao_nfe = 0"));
    const IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    // These settings work inside the session's transaction, so they also see its uncommitted
    // writes.
    TConfig emissoes(nullptr, sessao->Contexto());
    emissoes.RecarregarParametros();
    // Plays one emission: opens a scope, creates the controller and returns the fourth field, the
    // authoriser. The scope closes on return, so the next call starts a new reading.
    const auto autorizador = [&] {
        const TConfig::TLeituraUnica leitura(emissoes);
        emissoes.CriarControladorNFe();
        return Argumentos.section(u'|', 3, 3);
    };
    // Writes in the emissions' own transaction and does not commit, so the change is visible to
    // that session alone.
    const auto naTransacao = [&](int Modo) {
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("update tabparam set modo_emissao_nfe = %1 where acodempresa = '1'").arg(Modo));
        q->Execute();
    };
    EXPECT_EQ(autorizador(), u"RJ");
    EXPECT_EQ(autorizador(), u"RJ");
    Executar(QStringLiteral("update tabparam set modo_emissao_nfe = 5 where acodempresa = '1'"));
    EXPECT_EQ(autorizador(), u"VN");
    naTransacao(6);
    EXPECT_EQ(autorizador(), u"VR");
    // A second write in the same transaction, which leaves the row's version number as the first
    // write set it. A refresh that trusted that number alone would still answer VR here.
    naTransacao(0);
    EXPECT_EQ(autorizador(), u"RJ");
    // Discards both writes made inside the session.
    sessao->Rollback();
}

// With saving off, a folder that does not exist is accepted and still handed to the controller.
// With saving on, an empty, blank or missing folder is refused.
TEST_F(TControladoresTest, CriarControladorNFeChecksTheFolderOnlyWhenSaving) {
    const QString existente = Pasta.Caminho();
    struct {
        const char* Gravar;
        QString Pasta;
        bool Aceita;
    } const casos[] = {{"F", QStringLiteral("/nao/existe"), true},
                       {"T", existente, true},
                       {"T", QString(), false},
                       {"T", QStringLiteral("   "), false},
                       {"T", QStringLiteral("/nao/existe"), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Gravar + c.Pasta.toStdString());
        // A fresh recorder per case, so the flag and folder of the previous case cannot satisfy
        // the checks.
        Controlador = std::make_shared<TControladorGravado>();
        Argumentos = QStringLiteral("<not created>");
        Ajustar(QStringLiteral("layout_nfe = 5, uf = 'SP', gravar_xml_ws = :g, pasta_xml_ws = :p"),
                {{QStringLiteral("g"), QString::fromLatin1(c.Gravar)}, {QStringLiteral("p"), c.Pasta}});
        if (c.Aceita) {
            const INFeControladorPtr criado = Cfg->CriarControladorNFe();
            EXPECT_EQ(criado, Controlador);
            EXPECT_EQ(Controlador->SalvarXml, c.Gravar == std::string("T"));
            EXPECT_EQ(Controlador->PastaXml, c.Pasta.isEmpty() ? QString() : c.Pasta);
        } else {
            EXPECT_TRUE(
                QdTeste::Lanca<uAppCore::EValidationError>([&] { Cfg->CriarControladorNFe(); }, PastaNFeInvalida));
            // The folder is checked before the factory is called, so a refusal leaves no
            // controller behind.
            EXPECT_EQ(Argumentos, "<not created>");
        }
    }
}

// The neighbours 4 and 6 are refused, and so is a null layout, which does not default to the
// supported one. Saving is off, so the folder check cannot be what raises.
TEST_F(TControladoresTest, CriarControladorNFeAcceptsLayoutFiveOnly) {
    for (const QVariant& layout : {QVariant(4), QVariant(6), QVariant()}) {
        SCOPED_TRACE(layout.toString().toStdString());
        Ajustar(QStringLiteral("layout_nfe = :l, uf = 'SP', gravar_xml_ws = 'F'"), {{QStringLiteral("l"), layout}});
        EXPECT_TRUE(
            QdTeste::Lanca<uAppCore::EValidationError>([&] { Cfg->CriarControladorNFe(); }, LayoutNaoSuportado));
        EXPECT_EQ(Argumentos, "<not created>");
    }
}

// The environment picks the consultation address: 1 passes the nfce_ws_cons_prod value and 2 the
// nfce_ws_cons_hom one. The QR code address is the same in both.
TEST_F(TControladoresTest, CriarControladorNFCePassesTheTenValuesInOrder) {
    // CertificadoCurrentUser=0 reaches the factory as 2 in the sixth field, whereas the fixture's
    // 1 arrives as 1.
    Estacao("[NFe]\r\npasta_schemas=/tmp\r\nnum_serie_cert=5A3F09\r\nCertificadoCurrentUser=0\r\n");
    struct {
        int Ambiente;
        const char* Argumentos;
    } const casos[] = {{1, "1|/tmp|SP|SP|5A3F09|2|2|CSC-SECRETO|https://prod/consulta|https://qr"},
                       {2, "2|/tmp|SP|SP|5A3F09|2|2|CSC-SECRETO|https://hom/consulta|https://qr"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ambiente);
        // The NF-e folder is null and the NFC-e folder valid, so success with saving on shows
        // which of the two columns is used.
        Ajustar(
            QStringLiteral("nfce_ambiente = :a, nfce_uf_sefaz = 'SP', nfce_id_token = 2, nfce_csc = 'CSC-SECRETO', "
                           "nfce_ws_cons_prod = 'https://prod/consulta', nfce_ws_cons_hom = 'https://hom/consulta', "
                           "nfce_ws_cons_qrcode_chave = 'https://qr', gravar_xml_ws = 'T', pasta_xml_ws = null, "
                           "pasta_xml_ws_nfce = :p"),
            {{QStringLiteral("a"), c.Ambiente}, {QStringLiteral("p"), Pasta.Caminho()}});
        Cfg->CriarControladorNFCe();
        EXPECT_EQ(Argumentos, c.Argumentos);
        EXPECT_TRUE(Controlador->SalvarXml);
        EXPECT_EQ(Controlador->PastaXml, Pasta.Caminho());
    }
}

// The controllers come with a later layer; a build without it says so in
// the user's words instead of failing on a missing factory.
TEST_F(TControladoresTest, WithoutARegisteredControllerTheModuleIsReportedMissing) {
    // Valid settings, so the missing factory is the one reason left for the calls to raise.
    Ajustar(QStringLiteral("layout_nfe = 5, uf = 'SP', gravar_xml_ws = 'F'"));
    CriarNFe_Controlador400 = nullptr;
    CriarNFCe_Controlador400 = nullptr;
    EXPECT_TRUE(QdTeste::Lanca<EInvalidOperation>(
        [&] { Cfg->CriarControladorNFe(); },
        QStringLiteral("O módulo de NF-e não está disponível nesta instalação do Quindora. "
                       "Procure o suporte para habilitar a emissão de notas fiscais.")));
    EXPECT_TRUE(QdTeste::Lanca<EInvalidOperation>(
        [&] { Cfg->CriarControladorNFCe(); },
        QStringLiteral("O módulo de NFC-e não está disponível nesta instalação do Quindora. "
                       "Procure o suporte para habilitar a emissão de notas fiscais.")));
}

// The mirror case: the NF-e folder exists and the NFC-e one does not. Using the wrong column would
// let the call succeed.
TEST_F(TControladoresTest, CriarControladorNFCeChecksItsOwnFolder) {
    Ajustar(QStringLiteral("gravar_xml_ws = 'T', pasta_xml_ws = :p, pasta_xml_ws_nfce = '/nao/existe'"),
            {{QStringLiteral("p"), Pasta.Caminho()}});
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Cfg->CriarControladorNFCe(); }, PastaNFCeInvalida));
    EXPECT_EQ(Argumentos, "<not created>");
}

// ---- Accessors --------------------------------------------------------------------

TEST_F(TConfigTest, BooleanColumnsReadTrueOnTtYyOnly) {
    // 'S' and '1' might look like a yes but read as false, and so does null. Rows written by hand
    // have to use T or Y in either case.
    struct {
        QVariant Guardado;
        bool Lido;
    } const casos[] = {{QStringLiteral("T"), true},  {QStringLiteral("t"), true},  {QStringLiteral("Y"), true},
                       {QStringLiteral("y"), true},  {QStringLiteral("F"), false}, {QStringLiteral("S"), false},
                       {QStringLiteral("1"), false}, {QVariant(), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Guardado.toString().toStdString());
        Ajustar(QStringLiteral("ltab_enter = :v"), {{QStringLiteral("v"), c.Guardado}});
        EXPECT_EQ(Cfg->GetTabEnter(), c.Lido);
    }
}

// A null never raises in a getter: numbers give 0, text an empty string, booleans false and dates
// the default TDateTime. GetVendedorOnlineId returns a QVariant, so it can pass the null on.
TEST_F(TConfigTest, NullColumnsReadAsTheEmptyValueOfTheirType) {
    Ajustar(
        QStringLiteral("tema_sistema = null, modo_emissao_nfe = null, npis = null, uf = null, "
                       "vendedor_online_id = null, dh_cont = null, emite_nfe = null"));
    EXPECT_EQ(Cfg->GetTemaSistema(), 0);
    EXPECT_EQ(Cfg->GetModoEmissaoNFe(), 0);
    EXPECT_EQ(Cfg->GetPIS(), 0.0);
    EXPECT_EQ(Cfg->GetUF(), QString());
    EXPECT_FALSE(Cfg->GetVendedorOnlineId().isValid());
    EXPECT_EQ(Cfg->GetDhCont(), TDateTime());
    EXPECT_FALSE(Cfg->GetEmiteNFe());
}

TEST_F(TConfigTest, EnumerationGettersReturnTheLowByte) {
    // 258 is 256 + 2, so its low byte is 2. The value 3 fits in a byte and comes back as it is.
    Ajustar(QStringLiteral("ambiente = 258, metodo_calc_vr_icms = 3"));
    EXPECT_EQ(Cfg->GetAmbiente(), 2);
    EXPECT_EQ(Cfg->GetMetodoCalcVrICMS(), 3);
}

// Each case sets some columns, reloads and reads one accessor. Columns a case does not name keep
// what earlier cases stored, so a new case must set every column its result depends on.
TEST_F(TConfigTest, ParticularAccessorsFollowTheirRules) {
    using Leitor = std::function<QVariant(TConfig&)>;
    // GetLinhaCom takes 0 to 7 for columns 1 to 8, and GetSituacao takes 1 to 5; an index outside
    // gives an empty text. Customer codes 2, 3 and 8 make GetTravarVdrCliente true over an 'F' in
    // the column, and code 2 does the same for GetUsaTabelaPrecos. GetRegistrarComissoes is true
    // if either of its two columns is.
    struct {
        const char* Ajuste;
        const char* Nome;
        Leitor Ler;
        QVariant Esperado;
    } const casos[] = {
        {"alinhacom1 = 'PRIMEIRA', alinhacom8 = 'OITAVA'", "GetLinhaCom(0)",
         [](TConfig& C) { return C.GetLinhaCom(0); }, QStringLiteral("PRIMEIRA")},
        {"alinhacom8 = 'OITAVA'", "GetLinhaCom(7)", [](TConfig& C) { return C.GetLinhaCom(7); },
         QStringLiteral("OITAVA")},
        {"alinhacom8 = 'OITAVA'", "GetLinhaCom(8)", [](TConfig& C) { return C.GetLinhaCom(8); }, QString()},
        {"alinhacom1 = 'PRIMEIRA'", "GetLinhaCom(-1)", [](TConfig& C) { return C.GetLinhaCom(-1); }, QString()},
        {"asituacao1 = 'CARTORIO', asituacao5 = 'PERDA'", "GetSituacao(1)", [](TConfig& C) { return C.GetSituacao(1); },
         QStringLiteral("CARTORIO")},
        {"asituacao5 = 'PERDA'", "GetSituacao(5)", [](TConfig& C) { return C.GetSituacao(5); },
         QStringLiteral("PERDA")},
        {"asituacao5 = 'PERDA'", "GetSituacao(6)", [](TConfig& C) { return C.GetSituacao(6); }, QString()},
        {"asituacao1 = 'CARTORIO'", "GetSituacao(0)", [](TConfig& C) { return C.GetSituacao(0); }, QString()},
        {"alinhacomv3 = 'TERCEIRA OBS', alinhacomv2 = 'SEGUNDA'", "GetObservacaoNota(3)",
         [](TConfig& C) { return C.GetObservacaoNota(3); }, QStringLiteral("TERCEIRA OBS")},
        {"cod_cliente = 3, travar_vdr_cliente = 'F'", "GetTravarVdrCliente cod 3",
         [](TConfig& C) { return C.GetTravarVdrCliente(); }, true},
        {"cod_cliente = 8, travar_vdr_cliente = 'F'", "GetTravarVdrCliente cod 8",
         [](TConfig& C) { return C.GetTravarVdrCliente(); }, true},
        {"cod_cliente = 4, travar_vdr_cliente = 'F'", "GetTravarVdrCliente cod 4",
         [](TConfig& C) { return C.GetTravarVdrCliente(); }, false},
        {"cod_cliente = 0, travar_vdr_cliente = 'T'", "GetTravarVdrCliente column",
         [](TConfig& C) { return C.GetTravarVdrCliente(); }, true},
        {"cod_cliente = 2, travar_vdr_cliente = 'F', usa_tabela_precos = 'F'", "cod 2 travar",
         [](TConfig& C) { return C.GetTravarVdrCliente(); }, true},
        {"cod_cliente = 2, travar_vdr_cliente = 'F', usa_tabela_precos = 'F'", "cod 2 tabela",
         [](TConfig& C) { return C.GetUsaTabelaPrecos(); }, true},
        {"cod_cliente = 3, usa_tabela_precos = 'F'", "GetUsaTabelaPrecos cod 3",
         [](TConfig& C) { return C.GetUsaTabelaPrecos(); }, false},
        {"registrar_comissoes = 'F', gerar_comiss_sob_classe_prod = 'T'", "GetRegistrarComissoes by class",
         [](TConfig& C) { return C.GetRegistrarComissoes(); }, true},
        {"registrar_comissoes = 'F', gerar_comiss_sob_classe_prod = null", "GetRegistrarComissoes neither",
         [](TConfig& C) { return C.GetRegistrarComissoes(); }, false},
        {"cod_cliente = 33", "GetUsaCodigoFortes 33", [](TConfig& C) { return C.GetUsaCodigoFortes(); }, true},
        {"cod_cliente = 28", "GetUsaCodigoFortes 28", [](TConfig& C) { return C.GetUsaCodigoFortes(); }, false},
        {"cod_cliente = 4", "TemModuloProducao without a logged user", [](TConfig& C) { return C.TemModuloProducao(); },
         false},
        {"cfovenda_dentroestado = ' 5102 ', cfovenda_foraestado = '6102  '", "GetCFOVendaDentroEstado",
         [](TConfig& C) { return C.GetCFOVendaDentroEstado(); }, QStringLiteral("5102")},
        {"cfovenda_foraestado = '6102  '", "GetCFOVendaForaEstado",
         [](TConfig& C) { return C.GetCFOVendaForaEstado(); }, QStringLiteral("6102")},
        {"layout_nfe = 5", "GetLayoutNFe", [](TConfig& C) { return C.GetLayoutNFe(); }, 5},
        {"serie_nfe = 3", "GetSerieNFe", [](TConfig& C) { return C.GetSerieNFe(); }, 3},
        {"cod_cliente = 0", "GetTemSeparacaoConferencia", [](TConfig& C) { return C.GetTemSeparacaoConferencia(); },
         false},
        {"cod_cliente = 0", "GetDestacarSemEstoque", [](TConfig& C) { return C.GetDestacarSemEstoque(); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Ajustar(QString::fromLatin1(c.Ajuste));
        EXPECT_EQ(c.Ler(*Cfg), c.Esperado);
    }
}

TEST_F(TConfigTest, SetLayoutNFeStoresFiveAndRefusesOthers) {
    Ajustar(QStringLiteral("layout_nfe = 5"));
    // The setter writes to the row, so the dataset has to be in edit. The refusal of 4 leaves that
    // edit open, which is why 5 can be stored right after it.
    Cfg->Tab_Param.Edit();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { Cfg->SetLayoutNFe(4); }, LayoutNaoSuportado));
    Cfg->SetLayoutNFe(5);
    EXPECT_EQ(Cfg->GetLayoutNFe(), 5);
}

// Another station's change is seen at once, except while this one edits.
TEST_F(TConfigTest, ControlarCreditoRefreshesUnlessEditing) {
    Ajustar(QStringLiteral("controlar_credito = 'F', metodo_lei_transp = 'A'"));
    Executar(QStringLiteral("update tabparam set controlar_credito = 'T', metodo_lei_transp = 'B'"));
    // The row was changed after the last reload, so true here shows that the accessor itself reads
    // the row again.
    EXPECT_TRUE(Cfg->GetControlarCredito());
    EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "B");
    Cfg->Tab_Param.Edit();
    Executar(QStringLiteral("update tabparam set controlar_credito = 'F', metodo_lei_transp = 'C'"));
    // During an edit the accessors answer from the loaded row, still 'T' and B although the table
    // has 'F' and C. Refreshing here would throw away what the user has typed.
    EXPECT_TRUE(Cfg->GetControlarCredito());
    EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "B");
    EXPECT_EQ(Cfg->Tab_Param.State(), dsEdit);
}

// An emission reads the row as another station left it when the note
// starts, once: the refreshing accessors inside it read that row, and the
// next emission sees the change.
TEST_F(TConfigTest, LeituraUnicaRefreshesOnceWhenItOpens) {
    Ajustar(QStringLiteral("controlar_credito = 'F', metodo_lei_transp = 'A'"));
    Executar(QStringLiteral("update tabparam set metodo_lei_transp = 'B'"));
    {
        const TConfig::TLeituraUnica emissao(*Cfg);
        // Reads the field directly and not through a refreshing accessor, so B can only come from
        // the refresh made when the scope opened.
        EXPECT_EQ(Cfg->Tab_Param.FieldByName(QStringLiteral("metodo_lei_transp")).AsString(), "B");
        Executar(QStringLiteral("update tabparam set controlar_credito = 'T', metodo_lei_transp = 'C'"));
        EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "B");
        {
            // A nested scope must not refresh: the table already has 'T' by now, yet the getter
            // inside still answers false.
            const TConfig::TLeituraUnica aninhada(*Cfg);
            EXPECT_FALSE(Cfg->GetControlarCredito());
        }
        // Closing the inner scope must not release the outer one, so the row is still held and B
        // is still the answer.
        EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "B");
    }
    // The outer scope has ended, so the accessor refreshes again and finds C.
    EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "C");
    const TConfig::TLeituraUnica proxima(*Cfg);
    EXPECT_TRUE(Cfg->GetControlarCredito());
}

// A row in edit is the user's: the scope neither refreshes it nor holds it.
TEST_F(TConfigTest, LeituraUnicaLeavesAnEditedRowAlone) {
    Ajustar(QStringLiteral("metodo_lei_transp = 'A'"));
    Cfg->Tab_Param.Edit();
    Executar(QStringLiteral("update tabparam set metodo_lei_transp = 'B'"));
    // Opened during an edit, this scope takes no hold on the row. That is why the accessor finds B
    // after the cancel although the scope is still alive.
    const TConfig::TLeituraUnica emissao(*Cfg);
    EXPECT_EQ(Cfg->Tab_Param.State(), dsEdit);
    EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "A");
    Cfg->Tab_Param.Cancel();
    EXPECT_EQ(Cfg->GetMetodoLeiTransp(), "B");
}

// ---- Document models -------------------------------------------------------------------

TEST_F(TConfigTest, DocumentModelsFollowTheStationSwitch) {
    // The row's numbers differ from those in the station file, so each result shows which source
    // answered.
    Ajustar(
        QStringLiteral("modelo_orcamento_email = 5, modelo_romaneio_separacao = 3, modelo_pedido = 4, "
                       "modelo_pre_venda = 0, modelo_carne = 2"));
    Estacao(
        "[Miscelaneas]\r\nUsarModeloOrcamentoEmailLocal=1\r\nUsarModeloRomaneioSeparacaoLocal=1\r\n"
        "UsarModeloPedidoLocal=1\r\nModeloPedido=6\r\nModeloPreVenda=7\r\nUsarModeloCarneLocal=0\r\n");
    Cfg->Tab_Param.Edit();
    // The station's switch for this model is on, so the setter writes 2 to the station file and
    // the row keeps its 5.
    Cfg->SetModeloOrcamentoEmail(2);
    // Opens the file anew, so the check sees what was written to disk and not a copy held in
    // memory.
    EXPECT_EQ(TIniFile(ArquivoConfig)
                  .ReadString(QStringLiteral("Miscelaneas"), QStringLiteral("ModeloOrcamentoEmail"), QString()),
              "2");
    EXPECT_EQ(Cfg->GetModeloOrcamentoEmail(), 2);
    EXPECT_EQ(Cfg->Tab_Param.FieldByName(QStringLiteral("modelo_orcamento_email")).AsInteger(), 5);
    // The switch is on but the file has no number for this model, so the answer is 1 and not the
    // row's 3.
    EXPECT_EQ(Cfg->GetModeloRomaneioSeparacao(), 1);  // the station's default
    EXPECT_EQ(Cfg->GetModeloPedido(), 6);
    EXPECT_EQ(Cfg->GetModeloPreVenda(), 7);  // switched by the order models' key
    // The switch is 0, so the row's 2 is used. The setter below follows the same switch: 9 goes to
    // the row and no key appears in the file.
    EXPECT_EQ(Cfg->GetModeloCarne(), 2);
    Cfg->SetModeloCarne(9);
    EXPECT_EQ(Cfg->Tab_Param.FieldByName(QStringLiteral("modelo_carne")).AsInteger(), 9);
    EXPECT_EQ(TIniFile(ArquivoConfig)
                  .ReadString(QStringLiteral("Miscelaneas"), QStringLiteral("ModeloCarne"), QStringLiteral("<absent>")),
              "<absent>");
}

// ---- Product codes ----------------------------------------------------------------------

TEST_F(TConfigTest, SetQtdeDigCodProdutoChecksTheExistingCodes) {
    QStringList avisos;
    // Fails the test if the process-wide message box is used, since the question has to go through
    // OnPergunta.
    SetMessageBoxHook([](const QString& Texto, const QString&, int) {
        ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
        return IDOK;
    });
    // The settings screen passes its box.
    Cfg->OnPergunta = [&](const QString& Texto, const QString& Titulo, int Flags) {
        // Keeps title, text and kind of box in one string, so a wrong icon or button set shows up
        // in the comparison.
        avisos << Titulo + u'|' + Texto + (Flags == (MB_OK | MB_ICONWARNING) ? "|warning" : "|other");
        return IDOK;
    };
    Ajustar(QStringLiteral("qtdedigcodproduto = 5"));
    Cfg->Tab_Param.Edit();
    Cfg->SetQtdeDigCodProduto(8);  // no product yet
    EXPECT_EQ(Cfg->GetQtdeDigCodProduto(), 8);

    // Both products have codes six characters long, so six is the length that later changes are
    // measured against.
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto) values ('1', 123456)"));
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto) values ('2', '000099')"));
    // Seven does not match the six digits in use, so the call warns and returns without raising,
    // and the earlier 8 stays.
    Cfg->SetQtdeDigCodProduto(7);
    EXPECT_EQ(Cfg->GetQtdeDigCodProduto(), 8);
    EXPECT_EQ(avisos, QStringList({"Aviso|Não é possível alterar a quantidade de dígitos do produto pois já existem "
                                   "produtos cadastrados com 6 dígitos.|warning"}));
    // Equal to the length of the existing codes, so it is accepted with no further warning.
    Cfg->SetQtdeDigCodProduto(6);
    EXPECT_EQ(Cfg->GetQtdeDigCodProduto(), 6);
    EXPECT_EQ(avisos.size(), 1);
    // Zero and negative counts are invalid whatever products exist, and they raise instead of
    // warning. The stored 6 is kept.
    for (int invalido : {0, -3}) {
        SCOPED_TRACE(invalido);
        EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Cfg->SetQtdeDigCodProduto(invalido); },
                                              QStringLiteral("Quantidade de dígitos do produto inválida!")));
    }
    EXPECT_EQ(Cfg->GetQtdeDigCodProduto(), 6);
}

namespace tst_dmConfigEmpresa_impl {
// Just the properties the settings set on a product-code edit.
struct TEditTeste {
    // The setter names are what ConfigurarEditCodProduto calls on whatever edit it is given, so
    // they have to match its calls exactly.
    void SetDecimalPlaces(int Valor) { DecimalPlaces = Valor; }
    void SetEditStyle(TEditType Valor) { EditStyle = Valor; }
    void SetOptions(TFilterEditOptions Valor) { Options = Valor; }
    void SetMaxLength(int Valor) { MaxLength = Valor; }
    int DecimalPlaces = -1;
    // Neither style expected by the cases, so an edit whose style was never set is noticed. The -1
    // in the two numbers serves the same purpose.
    TEditType EditStyle = esCurrency;
    TFilterEditOptions Options;
    int MaxLength = -1;
};
}  // namespace tst_dmConfigEmpresa_impl

TEST_F(TConfigTest, ConfigurarEditCodProdutoByReferenceBarcodeAndDigits) {
    const TFilterEditOptions todos = TFilterEditOptions(foAlpha) | foNumeric | foChar;
    // The rules apply in order. Searching by reference comes first and gives a length of 100, and
    // bar codes come next and leave the length alone. Otherwise six digits make an integer edit
    // with 6 as both decimal places and length, and zero digits give a general edit of length 14.
    struct {
        const char* Referencia;
        const char* CodBarras;
        int Digitos;
        int DecimalPlaces;
        TEditType EditStyle;
        TFilterEditOptions Options;
        int MaxLength;
    } const casos[] = {
        {"T", "0", 6, 0, esGeneral, todos, 100},
        {"T", "1", 6, 0, esGeneral, todos, 100},
        {"F", "1", 6, 0, esGeneral, todos, -1},  // length left as it was
        {"F", "0", 6, 6, esInteger, TFilterEditOptions(foNumeric), 6},
        {"F", "0", 0, 0, esGeneral, todos, 14},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Referencia) + c.CodBarras + std::to_string(c.Digitos));
        Ajustar(QStringLiteral("lreferenciaoucodigo = :r, qtdedigcodproduto = :d"),
                {{QStringLiteral("r"), QString::fromLatin1(c.Referencia)}, {QStringLiteral("d"), c.Digitos}});
        // The bar code switch belongs to the station file and the other two settings to the row,
        // so both sources have to be ready before the call.
        Estacao(QByteArray("[Dispositivos]\r\nUsarCodBarras=") + c.CodBarras + "\r\n");
        tst_dmConfigEmpresa_impl::TEditTeste edit;
        TConfig::ConfigurarEditCodProduto(edit);
        EXPECT_EQ(edit.DecimalPlaces, c.DecimalPlaces);
        EXPECT_EQ(edit.EditStyle, c.EditStyle);
        EXPECT_EQ(edit.Options, c.Options);
        EXPECT_EQ(edit.MaxLength, c.MaxLength);
    }
}

// ---- Station sector --------------------------------------------------------------------

TEST_F(TConfigTest, GetSetorEstacaoReadsThisStationsRow) {
    Executar(QStringLiteral("insert into estacoes (id, setor_id) values (1, 4)"));
    Executar(QStringLiteral("insert into estacoes (id, setor_id) values (2, null)"));
    // Station 2 has a row with a null sector and station 3 has no row at all; both must answer
    // null without an error.
    struct {
        const char* Estacao;
        QVariant Setor;
    } const casos[] = {{"1", 4}, {"2", QVariant()}, {"3", QVariant()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Estacao);
        // Writes the file directly because Estacao always puts ID=1 in it.
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Estacao]\r\nID=") + c.Estacao + "\r\n");
        // Starts as a valid value, so a call that left the argument untouched would fail the cases
        // that expect null.
        QVariant setor = QStringLiteral("<unset>");
        Cfg->GetSetorEstacao(setor);
        EXPECT_EQ(setor.isValid(), c.Setor.isValid());
        if (c.Setor.isValid()) {
            EXPECT_EQ(setor.toInt(), c.Setor.toInt());
        }
    }
}

// ---- E-mail accounts -------------------------------------------------------------------

TEST_F(TEmailAccountTest, KindSelectsTheColumnSuffix) {
    Ajustar(
        QStringLiteral("smtpserver_geral = 'smtp.geral', smtpserver_nfe = 'smtp.nfe', "
                       "smtpserver_boleto = 'smtp.boleto'"));
    // Kind 1 reads the _nfe columns and 2 the _boleto ones. Any other number tried, such as 7 or
    // -1, falls back to the _geral columns like 0.
    struct {
        int Tipo;
        const char* Servidor;
    } const casos[] = {{0, "smtp.geral"}, {1, "smtp.nfe"}, {2, "smtp.boleto"}, {7, "smtp.geral"}, {-1, "smtp.geral"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        EXPECT_EQ(TEmailAccount(Cfg.get(), c.Tipo).GetServidorSMTP(), c.Servidor);
    }
    EXPECT_EQ(Cfg->GetContaEmailNFe().GetServidorSMTP(), "smtp.nfe");
    EXPECT_EQ(Cfg->GetContaEmailBoleto().GetServidorSMTP(), "smtp.boleto");
}

TEST_F(TEmailAccountTest, SettersWriteTheAccountsOwnColumns) {
    Cfg->RecarregarParametros();
    Salvar([&](TConfig& C) {
        // The account comes from the settings being edited, so its setters write into that open
        // edit and are saved with it. Taking it from Cfg would fail, as that row is not in edit.
        TEmailAccount& conta = C.GetContaEmailBoleto();
        conta.SetEmail(QStringLiteral("boletos@ferragens.com.br"));
        conta.SetPortaSMTP(587);
        conta.SetSenha(QStringLiteral("s3nh@"));
        conta.SetRequerAutenticacao(true);
        conta.SetTipoCriptografia(2);
        conta.SetNomeAmigavel(QStringLiteral("Cobrança"));
    });
    EXPECT_EQ(Coluna(QStringLiteral("email_boleto")), "boletos@ferragens.com.br");
    EXPECT_EQ(Coluna(QStringLiteral("smtpserverport_boleto")).toInt(), 587);
    EXPECT_EQ(Coluna(QStringLiteral("senhaemail_boleto")), "s3nh@");
    EXPECT_EQ(Coluna(QStringLiteral("requer_autenticacao_boleto")), "T");
    EXPECT_EQ(Coluna(QStringLiteral("tipocriptografia_boleto")).toInt(), 2);
    EXPECT_EQ(Coluna(QStringLiteral("nome_amigavel_email_boleto")), "Cobrança");
    // The general account has to stay null: a setter using the wrong suffix would show here.
    EXPECT_FALSE(Coluna(QStringLiteral("email_geral")).isValid());
}

TEST_F(TEmailAccountTest, PreencherDadosSMTPCopiesTheAccountOfTheKind) {
    Ajustar(QStringLiteral(
        "email_geral = 'contato@f.com.br', smtpserver_geral = 'smtp.f.com.br', smtpserverport_geral = 465, "
        "usuarioemail_geral = 'contato', senhaemail_geral = 'x1', requer_autenticacao_geral = 'T', "
        "tipocriptografia_geral = 2, nome_amigavel_email_geral = 'Ferragens', "
        "smtpserver_nfe = 'smtp.nfe', smtpserverport_nfe = 25, tipocriptografia_nfe = 0, requer_autenticacao_nfe = "
        "null, "
        "smtpserver_boleto = 'smtp.boleto', smtpserverport_boleto = null, tipocriptografia_boleto = 1"));
    // Fills the structure with old values before the call, so the result shows which fields were
    // overwritten and which were left. Booleans become short words to fit in one comparable line.
    const auto preenchido = [&](Byte Tipo) {
        TSMTPData d;
        d.Host = QStringLiteral("antes");
        d.Porta = 99;
        d.Reservado = QStringLiteral("do chamador");
        d.UsarTLS = true;
        d.RequerAutenticacao = true;
        Cfg->PreencherDadosSMTP(Tipo, d);
        return QStringList{d.NomeRemetente,         d.Host,      QString::number(d.Porta),
                           d.EmailRemetente,        d.Usuario,   d.Senha,
                           d.UsarTLS ? "SSL" : "-", d.Reservado, d.RequerAutenticacao ? "AUT" : "-"}
            .join(u'|');
    };
    // Encryption 2 and 1 both turn on UsarTLS and 0 turns it off. A null port replaces the 99 with
    // 0, and a null authentication flag becomes false. Kind 3 changes nothing, unlike
    // TEmailAccount, where an unknown kind means the general account.
    struct {
        Byte Tipo;
        const char* Dados;
    } const casos[] = {
        {0, "Ferragens|smtp.f.com.br|465|contato@f.com.br|contato|x1|SSL|do chamador|AUT"},  // TLS sets SSL
        {1, "|smtp.nfe|25||||-|do chamador|-"},
        {2, "|smtp.boleto|0||||SSL|do chamador|-"},  // Null port
        {3, "|antes|99||||SSL|do chamador|AUT"},     // untouched
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        EXPECT_EQ(preenchido(c.Tipo), c.Dados);
    }
}

// ---- Per-user store ----------------------------------------------------------------------

namespace tst_dmConfigEmpresa_impl {
// Points XDG_CONFIG_HOME at a temporary folder, so the store is written there and not in the real
// user's configuration. The variable belongs to the whole process and is restored afterwards.
class TRegistroTest : public ::testing::Test {
protected:
    // The old value is saved by the initialisers, which run before the body replaces the variable.
    TRegistroTest() : FAnterior(qgetenv("XDG_CONFIG_HOME")), FHavia(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", Pasta.Caminho().toLocal8Bit());
    }
    ~TRegistroTest() override {
        // A variable that was not set has to be removed again. Setting it to an empty value would
        // leave the environment different from before.
        if (FHavia)
            qputenv("XDG_CONFIG_HOME", FAnterior);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QdTeste::TPastaTemporaria Pasta;

private:
    QByteArray FAnterior;
    // Needed beside the saved text because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    bool FHavia;
};
const QString ChaveTelas = QStringLiteral("Software\\Balvenforge\\Quindora\\Telas");
}  // namespace tst_dmConfigEmpresa_impl

using tst_dmConfigEmpresa_impl::ChaveTelas;
using tst_dmConfigEmpresa_impl::TRegistroTest;

TEST_F(TRegistroTest, GravarRegistroThenLerRegistroKeepsEachType) {
    // The type number says how the value is stored: 0 boolean, 1 Currency, 2 date with time, 3
    // double, 4 integer, 5 text, 6 time. The fraction .4375 of a day is 10:30 and .75 is 18:00.
    // The text holds a semicolon, quotes and accents, which an INI file has to escape.
    struct {
        Byte Tipo;
        QVariant Valor;
    } const casos[] = {
        {0, true},
        {1, QVariant::fromValue(Currency::FromUnits(12345678))},  // 1234,5678
        {2, QVariant::fromValue(TDateTime(46369.4375))},
        {3, 3.141592653589793},
        {4, -42},
        {5, QStringLiteral("Orçamento; ação = \"sim\"")},
        {6, QVariant::fromValue(TDateTime(0.75))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        const QString nome = QStringLiteral("Valor%1").arg(c.Tipo);
        ASSERT_TRUE(TConfig::GravarRegistro(ChaveTelas, nome, c.Tipo, c.Valor));
        QVariant lido;
        ASSERT_TRUE(TConfig::LerRegistro(ChaveTelas, nome, c.Tipo, lido));
        EXPECT_EQ(lido, c.Valor);
    }
    // Groups follow the key's path in the user's configuration folder.
    const QByteArray arquivo = QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("Balvenforge/Quindora.conf")));
    EXPECT_TRUE(arquivo.contains("[Software]")) << arquivo.toStdString();
    // The first part of the key becomes the section, and the rest stays in the entry's name,
    // joined by backslashes. Changing this layout would make values already stored unreachable.
    EXPECT_TRUE(arquivo.contains("Balvenforge\\Quindora\\Telas\\Valor4=-42")) << arquivo.toStdString();
}

// A missing value raises the same message as one of the wrong type. Text is the exception: missing
// text reads as empty and the call still answers true.
TEST_F(TRegistroTest, LerRegistroOfMissingOrMistypedValueRaisesExceptForText) {
    QVariant lido;
    EXPECT_TRUE(QdTeste::Lanca<ERegistryException>([&] { TConfig::LerRegistro(ChaveTelas, "Ausente", 4, lido); },
                                                   QStringLiteral("Invalid data type for 'Ausente'")));
    ASSERT_TRUE(TConfig::LerRegistro(ChaveTelas, "Ausente", 5, lido));
    EXPECT_EQ(lido, QString());
    ASSERT_TRUE(TConfig::GravarRegistro(ChaveTelas, "Texto", 5, QStringLiteral("abc")));
    // Type 5 is left out because it is the type "Texto" was written with.
    for (Byte tipo : {0, 1, 2, 3, 4, 6}) {
        SCOPED_TRACE(int(tipo));
        EXPECT_TRUE(QdTeste::Lanca<ERegistryException>([&] { TConfig::LerRegistro(ChaveTelas, "Texto", tipo, lido); },
                                                       QStringLiteral("Invalid data type for 'Texto'")));
    }
}

TEST_F(TRegistroTest, StoreThatCannotBeOpenedAnswersFalseAndLeavesValor) {
    const QString arquivo = Pasta.Arquivo(QStringLiteral("um_arquivo"));
    // A plain file sits where a directory would be needed, so no configuration folder can be
    // created below it.
    QdTeste::GravarArquivo(arquivo, "x");
    qputenv("XDG_CONFIG_HOME", (arquivo + QStringLiteral("/config")).toLocal8Bit());
    QVariant valor = QStringLiteral("intacto");
    // A store that cannot be opened is reported by the result and not by an exception, so callers
    // have to look at the returned value.
    EXPECT_FALSE(TConfig::GravarRegistro(ChaveTelas, "Valor", 4, 1));
    EXPECT_FALSE(TConfig::LerRegistro(ChaveTelas, "Valor", 4, valor));
    // On failure the output argument keeps what the caller put there, so a default assigned before
    // the call survives.
    EXPECT_EQ(valor, "intacto");
}
