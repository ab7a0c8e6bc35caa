#include "PaginasDialogo.h"

#include <Servicos.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCorePermissoes.h>
#include <uPaginaCompras.h>
#include <uPaginaGeral.h>

#include <QLabel>
#include <QScopeGuard>

namespace {

// Answers the folder dialog with a fixed folder and remembers where it started.
class TPastasRoteirizadas : public IFileDialogs {
public:
    explicit TPastasRoteirizadas(QString Resposta) : FResposta(std::move(Resposta)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TPastasRoteirizadas() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString& Titulo, const QString& Pasta) override {
        Pedidos << Titulo + u'|' + Pasta;
        return FResposta;
    }
    QStringList Pedidos;

private:
    QString FResposta;
    IFileDialogs* FAnterior = nullptr;
};

}  // namespace

class TPaginaGeralTest : public TPaginasDialogoTest {
protected:
    TPaginaGeral& Pagina() { return *FDialogo->tbsGeral; }
};

TEST_F(TPaginaGeralTest, CompanySettingsGoFromTheRowToTheControlsAndBack) {
    const TCasoColuna casos[] = {
        {"imprimir_email_nos_relatorios", "chkImprimirEmailNosRelatorios", "T", "T", "F", "F"},
        {"imprimir_raz_scl_nos_relatorios", "chkImprimirRazaoSocialNosRelatorios", "F", "F", "T", "T"},
        {"imprimir_cnpj_nos_relatorios", "chkImprimirCnpjNosRelatorios", "T", "T", "F", "F"},
        {"auditar_alt_precos_produto", "chkAuditarAlteracoesPreco", "F", "F", "T", "T"},
        {"exibir_precos_ab", "chkExibirPrecosAeB", "T", "T", "F", "F"},
        {"exibir_precos_atacado", "chkExibirPrecosAtacado", "F", "F", "T", "T"},
        {"usar_fp_cliente", "chkUsarFPCliente", "T", "T", "F", "F"},
        {"tef_habilitado", "chkTEFHabilitado", "F", "F", "T", "T"},
        {"npis", "edtPIS", "1.65", "1,65", "2,5", "2.5"},
        {"ncofins", "edtCOFINS", "7.6", "7,60", "3", "3"},
        {"nirpj", "edtIRPJ", "4.8", "4,80", "0", "0"},
        {"ncontrsocial", "edtContribuicaoSocial", "2.88", "2,88", "9", "9"},
        {"ncustofixo", "edtDespesas", "10", "10,00", "12,34", "12.34"},
        {"nperdas", "edtPerdas", "0.5", "0,50", "100", "100"},
        {"ndesconto", "edtDesconto", "3", "3,00", "0,01", "0.01"},
        {"invent_base_calc_preco", "edtCodInventBasePrecoCusto", "12", "000012", "7", "7"},
        {"dias_toleran_preco_prod_desat", "edtDiasToleranciaProdPrecoDesat", "30", "30", "45", "45"},
    };
    VerificarIdaEVolta(casos);
}

// A zero or empty code neither looks an inventory up nor replaces the stored one.
TEST_F(TPaginaGeralTest, BaseInventoryIsKeptWhenTheCodeIsZeroOrEmpty) {
    for (const char* codigo : {"0", ""}) {
        SCOPED_TRACE(codigo);
        GravarColuna(QStringLiteral("invent_base_calc_preco"), 12);
        Abrir();
        Pagina().edtCodInventBasePrecoCusto->setText(QString::fromLatin1(codigo));
        FDialogo->GravarConfiguracoes();
        EXPECT_EQ(LerColuna(QStringLiteral("invent_base_calc_preco")), QStringLiteral("12"));
    }
    GravarColuna(QStringLiteral("invent_base_calc_preco"), QVariant());
    Abrir();
    EXPECT_EQ(Pagina().edtCodInventBasePrecoCusto->text(), QStringLiteral("000000"));
}

TEST_F(TPaginaGeralTest, StationKeysAreWrittenOnlyAfterTheCompanyRowIsStored) {
    TPastasRoteirizadas pastas(QStringLiteral("/backup/novo"));
    GetLocalConfig().SetPastaBackup(QStringLiteral("/backup/antigo"));
    GetLocalConfig().SetFazerBackupAoSair(true);
    GetLocalConfig().SetImprimePrecoEtiqueta(true);
    Abrir();
    EXPECT_TRUE(Pagina().chkFazerBackup->isChecked());
    EXPECT_EQ(Pagina().edtPastaBackup->text(), QStringLiteral("/backup/antigo"));
    EXPECT_FALSE(Pagina().edtPastaBackup->isEnabled());

    // The folder dialog starts at the stored folder, not at the text shown.
    Pagina().edtPastaBackup->setText(QStringLiteral("/digitado"));
    Pagina().btnLocalizarPastaBackup->Click();
    EXPECT_EQ(pastas.Pedidos, QStringList{QStringLiteral("Selecione a pasta|/backup/antigo")});
    EXPECT_EQ(Pagina().edtPastaBackup->text(), QStringLiteral("/backup/novo"));
    Pagina().chkImprimePrecoEtiqueta->setChecked(false);

    // A save refused while the row is written leaves the station file alone.
    const QByteArray antes = DumpEstacao();
    FDialogo->findChild<QComboBox*>(QStringLiteral("cboModeloOrcamento"))->setCurrentIndex(4);
    EXPECT_THROW(FDialogo->GravarConfiguracoes(), uAppCore::EValidationError);
    EXPECT_EQ(DumpEstacao(), antes);

    FDialogo->findChild<QComboBox*>(QStringLiteral("cboModeloOrcamento"))->setCurrentIndex(0);
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(GetLocalConfig().GetPastaBackup(), QStringLiteral("/backup/novo"));
    EXPECT_TRUE(GetLocalConfig().GetFazerBackupAoSair());
    EXPECT_FALSE(GetLocalConfig().GetImprimePrecoEtiqueta());
}

TEST_F(TPaginaGeralTest, BackupOnLeavingNeedsAFolder) {
    struct {
        bool Backup;
        const char* Pasta;
        bool Recusado;
    } const casos[] = {
        {true, "", true},
        {true, "   ", true},
        {true, "/backup", false},
        {false, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Pasta);
        GetLocalConfig().SetPastaBackup(QString());
        Abrir();
        FDialogo->pgcConfiguracoes->setCurrentWidget(FDialogo->tbsCompras);
        Pagina().chkFazerBackup->setChecked(c.Backup);
        Pagina().edtPastaBackup->setText(QString::fromLatin1(c.Pasta));
        Pagina().chkTEFHabilitado->setChecked(!Config->GetTEFHabilitado());
        const QStringList linha = DumpTabParam();
        if (!c.Recusado) {
            FDialogo->GravarConfiguracoes();
            continue;
        }
        try {
            FDialogo->GravarConfiguracoes();
            ADD_FAILURE() << "saved";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A opção \"Realizar backup ao sair do sistema\" requer um diretório "
                                                  "válido. Verifique e tente novamente."));
        }
        EXPECT_EQ(FDialogo->pgcConfiguracoes->currentWidget(), FDialogo->tbsGeral);
        EXPECT_EQ(DumpTabParam(), linha);
    }
}

// Simples Nacional companies take PIS, COFINS, IRPJ and the social
// contribution out of price formation: shown, disabled, stored unchanged.
TEST_F(TPaginaGeralTest, SimplesNacionalDisablesTheFourTaxEdits) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, auf, crt) values ('1', 'LOJA', 'SP', :crt)"),
             {{QStringLiteral("crt"), QStringLiteral("1")}});
    GravarColuna(QStringLiteral("npis"), 1.65);
    TEmpresas empresas;
    ASSERT_TRUE(empresas.FindByKey(QStringLiteral("1")));
    EmpresaAtual = &empresas;
    const auto limpar = qScopeGuard([] { EmpresaAtual = nullptr; });
    struct {
        const char* Crt;
        bool Habilitados;
    } const casos[] = {{"1", false}, {"3", true}, {"", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Crt);
        Executar(QStringLiteral("update cademp set crt = :crt"),
                 {{QStringLiteral("crt"), *c.Crt ? QVariant(QString::fromLatin1(c.Crt)) : QVariant()}});
        ASSERT_TRUE(empresas.FindByKey(QStringLiteral("1")));
        Abrir();
        for (const char* nome : {"edtPIS", "lblPIS", "lblPercPIS", "edtCOFINS", "lblCOFINS", "edtIRPJ", "lblIRPJ",
                                 "edtContribuicaoSocial", "lblContribuicaoSocial", "lblPercContribuicaoSocial"}) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(Controle(nome)->isEnabled(), c.Habilitados);
        }
        EXPECT_TRUE(Pagina().edtDespesas->isEnabled());
        EXPECT_EQ(Pagina().edtPIS->text(), QStringLiteral("1,65"));
        FDialogo->GravarConfiguracoes();
        EXPECT_EQ(LerColuna(QStringLiteral("npis")), QStringLiteral("1.65"));
    }
}

TEST_F(TPaginaGeralTest, PercentageEditsAcceptOnlyZeroToOneHundredOnLeaving) {
    Abrir();
    FDialogo->show();
    VerificarPercentuais(
        {"edtPIS", "edtCOFINS", "edtIRPJ", "edtContribuicaoSocial", "edtDespesas", "edtPerdas", "edtDesconto"});
}

TEST_F(TPaginaGeralTest, LeavingTheBaseInventoryCodeLooksItUp) {
    Executar(QStringLiteral("insert into inventarios (id, descricao) values (7, 'BALANCO ANUAL')"));
    QdTeste::TCaixasRoteirizadas caixas;
    Abrir();
    FDialogo->show();
    FDialogo->pgcConfiguracoes->setCurrentWidget(FDialogo->tbsGeral);
    ASSERT_TRUE(QdTeste::Ativar(FDialogo.get()));
    auto* codigo = Pagina().edtCodInventBasePrecoCusto;
    auto* descricao = Pagina().edtDescInventBasePrecoCusto;
    struct {
        const char* Codigo;
        const char* Descricao;  // after leaving
        const char* Erro;
    } const casos[] = {
        {"7", "BALANCO ANUAL", nullptr},
        {"8", "", "Inventário não localizado"},
        {"0", "ANTERIOR", nullptr},  // zero is not looked up
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        caixas.Limpar();
        descricao->setText(QStringLiteral("ANTERIOR"));
        codigo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(codigo->hasFocus());
        codigo->setText(QString::fromLatin1(c.Codigo));
        QTest::keyClick(codigo, Qt::Key_Tab);
        EXPECT_EQ(descricao->text(), QString::fromLatin1(c.Descricao));
        if (c.Erro) {
            ASSERT_EQ(caixas.Caixas().size(), 1);
            EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8(c.Erro));
            EXPECT_EQ(codigo->AsInteger(), 0);  // emptied; the integer edit shows 0 while focused
        } else {
            EXPECT_TRUE(caixas.Caixas().isEmpty());
        }
    }
}

TEST_F(TPaginaGeralTest, InventorySearchNeedsTheQueryRight) {
    int pesquisas = 0;
    PesquisarInventario = [&](int& Codigo, QString& Descricao) {
        ++pesquisas;
        Codigo = 7;
        Descricao = QStringLiteral("BALANCO ANUAL");
        return true;
    };
    const auto limpar = qScopeGuard([] { PesquisarInventario = nullptr; });
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios& usuario = Logar(5);
    Abrir();
    try {
        Pagina().Pesquisar(Pagina().edtCodInventBasePrecoCusto);
        ADD_FAILURE() << "searched without the right";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
    }
    EXPECT_EQ(pesquisas, 0);

    usuario.Permissoes().Add(std::make_shared<TPermissao>(QStringLiteral("MANINVENTARIOS"), TPermissao::BitConsultar(),
                                                          QStringLiteral("Manutenção de Inventários")));
    EXPECT_TRUE(Pagina().Pesquisar(Pagina().edtCodInventBasePrecoCusto));
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(Pagina().edtCodInventBasePrecoCusto->text(), QStringLiteral("000007"));
    EXPECT_EQ(Pagina().edtDescInventBasePrecoCusto->text(), QStringLiteral("BALANCO ANUAL"));
    EXPECT_FALSE(Pagina().Pesquisar(Pagina().edtDespesas));
}

TEST_F(TPaginaGeralTest, WarningGroupShowsForPersonalisationFour) {
    // The test program carries no version resource, so only the personalisation decides here.
    for (int cod : {0, 4}) {
        SCOPED_TRACE(cod);
        GravarColuna(QStringLiteral("cod_cliente"), cod);
        Abrir();
        ASSERT_LE(FDialogo->VersaoMaior(), 7);
        for (const char* nome :
             {"lblAvisos", "bvlAvisos", "lblAvisarProdutos", "edtDiasToleranciaProdPrecoDesat", "lblDias"}) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(!Controle(nome)->isHidden(), cod == 4);
        }
    }
    Fotografar(FDialogo->tbsGeral, QStringLiteral("configuracoes_geral"));
}
