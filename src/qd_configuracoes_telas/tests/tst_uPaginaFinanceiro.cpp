#include "BancoDlgConfiguracoes.h"

#include <fmDlgConfiguracoes.h>
#include <uPaginaFinanceiro.h>

#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace tst_uPaginaFinanceiro_impl {

// Answers the file chooser with Resposta and records where it started.
class TArquivosFalsos : public IFileDialogs {
public:
    TArquivosFalsos() : FAnterior(TServicos::SetArquivos(this)) {}
    ~TArquivosFalsos() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString& Pasta, const QString& Filtro) override {
        ++Chamadas;
        PastaInicial = Pasta;
        FiltroUsado = Filtro;
        return Resposta;
    }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QString Resposta;
    QString PastaInicial;
    QString FiltroUsado;
    int Chamadas = 0;

private:
    IFileDialogs* FAnterior;
};

class PaginaFinanceiro : public TBancoDlgConfiguracoes {
protected:
    PaginaFinanceiro() {
        LocalizarAgenteCobranca = [](int Codigo, QString& Nome) {
            if (Codigo != 4 && Codigo != 6) return false;
            Nome = Codigo == 4 ? QStringLiteral("BANCO DO POVO") : QStringLiteral("COBRADORA SUL");
            return true;
        };
    }
    ~PaginaFinanceiro() override {
        LocalizarAgenteCobranca = nullptr;
        PesquisarAgenteCobranca = nullptr;
    }
};

}  // namespace tst_uPaginaFinanceiro_impl

using namespace tst_uPaginaFinanceiro_impl;

TEST_F(PaginaFinanceiro, DocumentTypesAreOneLetterEachInAFixedOrder) {
    struct {
        const char* Armazenado;
        QStringList Marcados;  // after loading
        QStringList Marcar;    // then ticked (the rest unticked)
        const char* Gravado;
    } const casos[] = {
        {"FB", {"BOLETO", "FATURA"}, {"BOLETO", "FATURA"}, "FB"},  // untouched: kept as stored
        {"", {}, {"FATURA", "BOLETO"}, "BF"},
        {"CDTBOF", {"CHEQUE", "DUPLICATA", "CARTÃO", "BOLETO", "OUTRO", "FATURA"}, {"CARTÃO", "CHEQUE"}, "CT"},
        {"XD", {"DUPLICATA"}, {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Armazenado);
        Ajustar(QStringLiteral("atiposdoc = '%1'").arg(QString::fromLatin1(c.Armazenado)));
        auto form = Criar();
        TPaginaFinanceiro& p = *form->tbsFinanceiro;
        QStringList marcados;
        for (TztCheckBox* caixa : {p.chkCheque, p.chkDuplicata, p.chkCartao, p.chkBoleto, p.chkOutro, p.chkFatura}) {
            if (caixa->Checked()) marcados << caixa->Caption();
            caixa->SetChecked(c.Marcar.contains(caixa->Caption()));
        }
        EXPECT_EQ(marcados, c.Marcados);
        Ok(*form);
        EXPECT_EQ(Coluna(QStringLiteral("atiposdoc")).toString(), QString::fromLatin1(c.Gravado));
    }
}

TEST_F(PaginaFinanceiro, TheSettlementAccountListHoldsTheCompanysOwnDepositAccounts) {
    struct {
        const char* Caso;
        const char* Armazenado;
        int Mostrado;
        int Escolher;
        QVariant Gravado;
    } const casos[] = {
        {"Null shows Nenhuma", "null", 0, 2, 7},
        {"an account shows it", "8", 1, 0, QVariant()},
        {"an account not listed stays", "9", -1, -1, 9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Ajustar(QStringLiteral("bx_conta_id = ") + QString::fromLatin1(c.Armazenado));
        auto form = Criar();
        QComboBox* lista = form->tbsFinanceiro->cboContaBxAuto;
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
        EXPECT_EQ(itens, (QStringList{"Nenhuma", "BANCO", "CAIXA GERAL"}));
        EXPECT_EQ(lista->currentIndex(), c.Mostrado);
        lista->setCurrentIndex(c.Escolher);
        Ok(*form);
        const QVariant gravado = Coluna(QStringLiteral("bx_conta_id"));
        EXPECT_EQ(gravado.isNull(), c.Gravado.isNull());
        if (!c.Gravado.isNull()) {
            EXPECT_EQ(gravado.toInt(), c.Gravado.toInt());
        }
    }
}

TEST_F(PaginaFinanceiro, TheCollectionAgentIsLookedUpAndAnEmptyCodeKeepsTheStoredOne) {
    Ajustar(QStringLiteral("agente_cobranca_emissao_boleto = 4"));
    auto form = Criar();
    TPaginaFinanceiro& p = *form->tbsFinanceiro;
    EXPECT_EQ(p.edtCodigoAgenteCobranca->Text(), QStringLiteral("4"));
    EXPECT_EQ(p.edtNomeAgenteCobranca->Text(), QStringLiteral("BANCO DO POVO"));

    p.edtCodigoAgenteCobranca->SetText(QStringLiteral("5"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { p.edtCodigoAgenteCobrancaExit(); }, QStringLiteral("Agente de cobrança não cadastrado ou é inválido.")));
    EXPECT_EQ(p.edtCodigoAgenteCobranca->Text(), QString());
    EXPECT_EQ(p.edtNomeAgenteCobranca->Text(), QString());

    p.edtCodigoAgenteCobranca->SetText(QStringLiteral("6"));
    p.edtCodigoAgenteCobrancaExit();
    EXPECT_EQ(p.edtNomeAgenteCobranca->Text(), QStringLiteral("COBRADORA SUL"));

    // Emptied, the code leaves the stored agent alone.
    p.edtCodigoAgenteCobranca->SetText(QString());
    Ok(*form);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Coluna(QStringLiteral("agente_cobranca_emissao_boleto")).toInt(), 4);
}

TEST_F(PaginaFinanceiro, TheAgentSearchNeedsTheQueryRight) {
    NovoUsuario(3, QStringLiteral("ANA"));
    int pesquisas = 0;
    PesquisarAgenteCobranca = [&](int& Codigo, QString& Nome) {
        ++pesquisas;
        Codigo = 6;
        Nome = QStringLiteral("COBRADORA SUL");
        return true;
    };
    struct {
        const char* Caso;
        bool Direito;
    } const casos[] = {{"without the right", false}, {"with it", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from tabperm"));
        if (c.Direito)
            Executar(
                QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lconsultar) "
                               "values (3, 'CAD_AGENTES_COB', 'T', 'T')"));
        Logar(3);
        pesquisas = 0;
        Caixas.Limpar();
        auto form = Criar();
        TPaginaFinanceiro& p = *form->tbsFinanceiro;
        p.spdFindAgenteCobranca->Click();
        EXPECT_EQ(pesquisas, c.Direito ? 1 : 0);
        EXPECT_EQ(p.edtCodigoAgenteCobranca->Text(), c.Direito ? QStringLiteral("6") : QString());
        EXPECT_EQ(p.edtNomeAgenteCobranca->Text(), c.Direito ? QStringLiteral("COBRADORA SUL") : QString());
        if (!c.Direito) {
            ASSERT_EQ(Caixas.Caixas().size(), 1);
            EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
        }
    }
}

TEST_F(PaginaFinanceiro, BlockingDaysAreStoredAlwaysAndCheckedOnlyWhenBlockingIsTicked) {
    struct {
        bool Bloquear;
        int Dias;
        bool Aceito;
    } const casos[] = {{false, -2, true}, {true, 0, true}, {true, 30, true}, {true, -1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Bloquear << ' ' << c.Dias);
        Ajustar(QStringLiteral("dias_atraso_contas = 10, bloquearcontaautondiasatraso = 'F'"));
        Caixas.Limpar();
        auto form = Criar();
        ComoSupervisor(*form);
        TPaginaFinanceiro& p = *form->tbsFinanceiro;
        EXPECT_FALSE(p.edtDiasBloqueioCliente->isEnabled());
        QTest::mouseClick(p.chkBloquearContaAuto, Qt::LeftButton);
        EXPECT_TRUE(p.edtDiasBloqueioCliente->isEnabled());
        if (!c.Bloquear) QTest::mouseClick(p.chkBloquearContaAuto, Qt::LeftButton);
        EXPECT_EQ(p.edtDiasBloqueioCliente->isEnabled(), c.Bloquear);
        p.edtDiasBloqueioCliente->SetAsInteger(c.Dias);
        Ok(*form);
        EXPECT_EQ(form->ModalResult(), c.Aceito ? mrOk : mrNone);
        EXPECT_EQ(Coluna(QStringLiteral("dias_atraso_contas")).toInt(), c.Aceito ? c.Dias : 10);
        EXPECT_EQ(Coluna(QStringLiteral("bloquearcontaautondiasatraso")), c.Aceito && c.Bloquear ? "T" : "F");
        if (!c.Aceito) {
            ASSERT_EQ(Caixas.Caixas().size(), 1);
            EXPECT_EQ(Caixas.Ultima().Texto,
                      QStringLiteral("Quantidade de dias para bloqueio da conta do cliente por atraso inválido. "
                                     "Informe um valor maior ou igual a zero e tente novamente"));
            EXPECT_EQ(form->pgcConfiguracoes->currentWidget(), form->tbsFinanceiro);
        }
    }
}

TEST_F(PaginaFinanceiro, LookUpsShowTheStoredKeysAndDeleteClearsThem) {
    Ajustar(QStringLiteral("id_categoria_comissoes = 5, categoria_id_compras = 6, cod_banco_padrao = '237'"));
    auto form = Criar();
    form->pgcConfiguracoes->setCurrentWidget(form->tbsFinanceiro);
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    TPaginaFinanceiro& p = *form->tbsFinanceiro;
    EXPECT_EQ(p.dlcbCategoriaDespesasComissoes->currentText(), QStringLiteral("COMISSOES"));
    EXPECT_EQ(p.dlcbCategoriaCompras->currentText(), QStringLiteral("COMPRAS"));
    EXPECT_EQ(p.dlcbBancoPadrao->currentText(), QStringLiteral("BRADESCO"));
    for (QComboBox* lista : {p.dlcbCategoriaCompras, p.dlcbBancoPadrao}) {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Delete);
        EXPECT_EQ(lista->currentIndex(), -1);
    }
    p.dlcbCategoriaDespesasComissoes->setCurrentIndex(p.dlcbCategoriaDespesasComissoes->findText("COMPRAS"));
    Ok(*form);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Coluna(QStringLiteral("id_categoria_comissoes")).toInt(), 6);
    EXPECT_TRUE(Coluna(QStringLiteral("categoria_id_compras")).isNull());
    EXPECT_TRUE(Coluna(QStringLiteral("cod_banco_padrao")).isNull());
}

TEST_F(PaginaFinanceiro, TheBoletoFileIsChosenByButtonOrF3AndCheckedBeforeAnyWrite) {
    TArquivosFalsos arquivos;
    auto form = Criar();
    ComoSupervisor(*form);  // a user who sees the page, so its check can refuse
    form->pgcConfiguracoes->setCurrentWidget(form->tbsFinanceiro);
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    TPaginaFinanceiro& p = *form->tbsFinanceiro;
    EXPECT_EQ(p.edtArquivoBoletoFastResport->Text(), ArquivoBoleto);

    const QString outro = FPastaEstacao.Arquivo(QStringLiteral("Carne"));
    arquivos.Resposta = outro;
    p.btnLocalizarArquivoBoletoFastReport->Click();
    EXPECT_EQ(arquivos.FiltroUsado, QStringLiteral("Fast Report (*.fr3)"));
    EXPECT_EQ(p.edtArquivoBoletoFastResport->Text(), outro + QStringLiteral(".fr3"));

    arquivos.Resposta = ArquivoBoleto;
    p.edtArquivoBoletoFastResport->setFocus();
    QTest::keyClick(p.edtArquivoBoletoFastResport, Qt::Key_F3);
    EXPECT_EQ(arquivos.Chamadas, 2);
    EXPECT_EQ(p.edtArquivoBoletoFastResport->Text(), ArquivoBoleto);

    // A missing file is asked about before anything is written; "Sim" keeps it.
    QdTeste::GravarArquivo(ArquivoConfig, DumpEstacao());
    p.edtArquivoBoletoFastResport->SetText(outro + QStringLiteral(".fr3"));
    p.cboSituacoesBaixaTitulos->setCurrentIndex(1);
    Caixas.Responder(IDYES);
    Ok(*form);
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Arquivo (%1.fr3) para impressão do boleto não localizado ou é "
                                                    "inválido\r\nDeseja continuar mesmo assim?")
                                         .arg(outro));
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(GetLocalConfig().GetArquivoBoletoFastReport(), outro + QStringLiteral(".fr3"));
    EXPECT_EQ(GetLocalConfig().GetSituacaoPadrao(), 1);
}

// The boleto file is asked about only where the station prints boletos, that
// is where a file was named (stored before or typed here), and a missing file
// kept once is not asked about again in the same dialog.
TEST_F(PaginaFinanceiro, TheMissingBoletoFileIsAskedOnlyWhereOneWasNamedAndOnce) {
    const QString faltando = FPastaEstacao.Arquivo(QStringLiteral("nao-existe.fr3"));
    struct {
        const char* Caso;
        QByteArray Estacao;  // the [Boletos] part of the station file
        const char* Digitado;  // typed over what was loaded; null keeps it
        int Perguntas;
    } const casos[] = {
        {"never named: the default name alone", "", nullptr, 0},
        {"never named, field emptied", "", "", 0},
        {"named before, now missing", "[Boletos]\r\nArquivoBoletoFastReport=" + faltando.toUtf8() + "\r\n",
         nullptr, 1},
        {"typed here", "", "faltando", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Data Location]\r\nfazer_bck_aosair=0\r\n" +
                                                  c.Estacao);
        LiberarLocalConfig();
        auto form = Criar();
        ComoSupervisor(*form);
        TPaginaFinanceiro& p = *form->tbsFinanceiro;
        if (c.Digitado)
            p.edtArquivoBoletoFastResport->SetText(QLatin1String(c.Digitado) == QLatin1String("faltando")
                                                       ? faltando
                                                       : QString::fromLatin1(c.Digitado));
        Caixas.Limpar();
        if (c.Perguntas) Caixas.Responder(IDYES);
        p.ValidarEstacao();
        p.ValidarEstacao();  // the second "Ok" after another page refused
        EXPECT_EQ(Caixas.Caixas().size(), c.Perguntas);
    }
}

TEST_F(PaginaFinanceiro, ShowsTheStoredValuesAndStoresWhatIsTyped) {
    Ajustar(
        QStringLiteral("controlar_credito = 'T', njurosmora = 2.5, npercmulta = 2, lbaixaauto = 'T', "
                       "ndiasbxauto = 30, asituacao3 = 'PROTESTO', cobranca_2 = 'SEGUNDO AVISO', "
                       "obs_default_duplicata = 'PAGAVEL EM QUALQUER BANCO', imp_saldo_credito_comp_credito = 'T', "
                       "mascarar_cpf_cnpj_comp_credito = 'F', perm_adiant_rec_titulos = 'T'"));
    auto form = Criar();
    TPaginaFinanceiro& p = *form->tbsFinanceiro;
    EXPECT_TRUE(p.chkControlarCredito->Checked());
    EXPECT_DOUBLE_EQ(p.edtJurosMora->AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(p.edtMultaPorAtraso->AsFloat(), 2);
    EXPECT_TRUE(p.chkBaixarTitulosAuto->Checked());
    EXPECT_EQ(p.edtDiasBxAuto->AsInteger(), 30);
    EXPECT_EQ(p.edtSituacao[2]->Text(), QStringLiteral("PROTESTO"));
    EXPECT_EQ(p.memMalaDireta[1]->toPlainText(), QStringLiteral("SEGUNDO AVISO"));
    EXPECT_EQ(p.memObsAdicParaDuplicata->toPlainText(), QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
    EXPECT_TRUE(p.chkImprimirSaldoCreditoNoCompCredito->Checked());
    EXPECT_FALSE(p.chkMascararCPFCNPJCompCredito->Checked());
    EXPECT_TRUE(p.chkPermiteConverterValorExcedenteEmCredito->Checked());
    QStringList situacoes;
    for (int i = 0; i < p.cboSituacoesBaixaTitulos->count(); ++i) situacoes << p.cboSituacoesBaixaTitulos->itemText(i);
    EXPECT_EQ(situacoes, (QStringList{"Aberto", "Baixado", "Cancelado"}));

    p.chkControlarCredito->SetChecked(false);
    p.edtJurosMora->SetAsFloat(1.25);
    p.edtMultaPorAtraso->SetAsFloat(150);  // no range on the fine
    p.edtDiasBxAuto->SetAsInteger(45);
    p.edtSituacao[4]->SetText(QStringLiteral("EM ACORDO"));
    p.memMalaDireta[3]->setPlainText(QStringLiteral("ULTIMO AVISO"));
    p.memObsAdicParaDuplicata->setPlainText(QString(230, u'x'));
    p.chkMascararCPFCNPJCompCredito->SetChecked(true);
    Ok(*form);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Coluna(QStringLiteral("controlar_credito")), "F");
    EXPECT_DOUBLE_EQ(Coluna(QStringLiteral("njurosmora")).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(Coluna(QStringLiteral("npercmulta")).toDouble(), 150);
    EXPECT_EQ(Coluna(QStringLiteral("ndiasbxauto")).toInt(), 45);
    EXPECT_EQ(Coluna(QStringLiteral("asituacao5")), "EM ACORDO");
    EXPECT_EQ(Coluna(QStringLiteral("asituacao3")), "PROTESTO");
    EXPECT_EQ(Coluna(QStringLiteral("cobranca_4")), "ULTIMO AVISO");
    EXPECT_EQ(Coluna(QStringLiteral("obs_default_duplicata")), QString(200, u'x'));
    EXPECT_EQ(Coluna(QStringLiteral("mascarar_cpf_cnpj_comp_credito")), "T");
}

TEST_F(PaginaFinanceiro, LeavingTheInterestEditChecksItsRange) {
    auto form = Criar();
    form->pgcConfiguracoes->setCurrentWidget(form->tbsFinanceiro);
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    TNumEdit* juros = form->tbsFinanceiro->edtJurosMora;
    juros->setFocus();
    juros->SetAsFloat(101);
    form->tbsFinanceiro->edtMultaPorAtraso->setFocus();
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Valor inválido. Deve ser informado um valor entre 0 e 100."));
    EXPECT_EQ(QApplication::focusWidget(), juros);
}

// The points of sale's login typed on the page: the station file keeps the
// user and the password ciphered, never the password as typed; the page
// opens again with them, the password masked.
TEST_F(PaginaFinanceiro, ThePointsOfSaleLoginIsKeptWithThePasswordCiphered) {
    {
        auto form = Criar();
        ComoSupervisor(*form);
        form->pgcConfiguracoes->setCurrentWidget(form->tbsFinanceiro);
        ASSERT_TRUE(QdTeste::Ativar(form.get()));
        TPaginaFinanceiro& p = *form->tbsFinanceiro;
        EXPECT_EQ(p.edtSenhaPdvs->echoMode(), QLineEdit::Password);
        p.edtUsuarioPdvs->setFocus();
        QTest::keyClicks(p.edtUsuarioPdvs, QStringLiteral("CAIXAS"));
        p.edtSenhaPdvs->setFocus();
        QTest::keyClicks(p.edtSenhaPdvs, QStringLiteral("Pdv#2026"));
        Ok(*form);
        EXPECT_EQ(form->ModalResult(), mrOk);
    }
    const QByteArray arquivo = QdTeste::LerArquivo(ArquivoConfig);
    EXPECT_FALSE(arquivo.contains("Pdv#2026")) << arquivo.toStdString();
    EXPECT_EQ(GetLocalConfig().GetUsuarioPdvs(), QStringLiteral("CAIXAS"));
    EXPECT_EQ(GetLocalConfig().GetSenhaPdvs(), QStringLiteral("Pdv#2026"));
    auto form = Criar();
    ComoSupervisor(*form);
    form->pgcConfiguracoes->setCurrentWidget(form->tbsFinanceiro);
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    EXPECT_EQ(form->tbsFinanceiro->edtUsuarioPdvs->Text(), QStringLiteral("CAIXAS"));
    EXPECT_EQ(form->tbsFinanceiro->edtSenhaPdvs->Text(), QStringLiteral("Pdv#2026"));
}
