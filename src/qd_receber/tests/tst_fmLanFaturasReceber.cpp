#include "BancoFaturas.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <SenhaForm.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaFaturas.h>
#include <fmLanFaturasReceber.h>
#include <fmLanFaturasReceberServicos.h>
#include <frPeriodo.h>
#include <repFaturas.h>
#include <uEventos.h>
#include <ztButton.h>

#include <QComboBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmLanFaturasReceber_impl {

class TfrmLanFaturasReceberTest : public TBancoFaturas {
protected:
    TfrmLanFaturasReceberTest() {
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
        TCustomUsuarios::DefinirIteracoesHash(1);
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('LAN_FATURASRECE', "
                                "'LAN_FATURASRECE')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (8, 'LAN_FATURASRECE')"));
        Direitos("TTTTTT", 8);
        // SUPER (9), a supervisor whose password is s9.
        NovoUsuario(9, QStringLiteral("SUPER"));
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        {
            TUsuarios usuario(nullptr, sessao->Contexto());
            usuario.SetCarregarPermissoes(false);
            EXPECT_TRUE(usuario.FindByKey(9));
            usuario.Edit();
            usuario.SetSenha(QStringLiteral("s9"));
            usuario.GetDataSet().Post();
            usuario.ApplyUpdates();
        }
        sessao->Commit();
        Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 9"));
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, bloqueada, acodempresa) values "
                                "(900, 'CAIXA GERAL', '900', 0, 'D', 'F', '1')"));
        TfrmLanFaturasReceber::DialogoParcelas() = [this](const TPedidoParcelas& P, std::vector<TContaItemGen>& Linhas,
                                                          TRespostaParcelas&) {
            Pedidos << P.Valor;
            Linhas = ProximasLinhas;
            return !ProximasLinhas.empty();
        };
    }
    ~TfrmLanFaturasReceberTest() override {
        FTela.reset();
        TfrmLanFaturasReceber::DialogoParcelas() = nullptr;
        TCustomUsuarios::DefinirIteracoesHash(0);
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    template <class T>
    T& Abrir() {
        FTela.reset(TForm::Create<T>());
        FTela->show();
        return static_cast<T&>(*FTela);
    }
    // Customer 7 typed and December searched on both pages.
    void Cliente(TfrmLanFaturasReceber& T) {
        T.edtCodParticipante->SetText(QStringLiteral("7"));
        T.edtCodParticipanteExit();
        for (TfmePeriodo* p : {T.fmePeriodo1, T.fmprd2}) {
            p->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
            p->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        }
    }
    // The password prompt answered by SUPER.
    void Supervisor() {
        Modal.Esperar([](TForm& F) {
            auto& s = static_cast<TfrmSenha&>(F);
            s.cboUsuarios->setCurrentText(QStringLiteral("SUPER"));
            s.edtSenha->setText(QStringLiteral("s9"));
            s.btnOk->click();
            return int(F.ModalResult());
        });
    }
    QString Texto(TztCustomEdit* E) { return E->Text(); }

    std::unique_ptr<TForm> FTela;
    std::vector<TContaItemGen> ProximasLinhas;
    QList<Currency> Pedidos;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_fmLanFaturasReceber_impl

using namespace tst_fmLanFaturasReceber_impl;

// A new invoice of customer 7: notes and a title included from the searches
// (a note twice is refused, "all" skips it), stored with its number, then
// instalments generated and the invoice finalised by a supervisor.
TEST_F(TfrmLanFaturasReceberTest, AGoodsInvoiceIsEnteredStoredAndFinalised) {
    Nota(1, 600);
    Nota(2, 400);
    Titulo(70, 300);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    EXPECT_EQ(Texto(tela.edtNomeParticipante), QStringLiteral("MARIA APARECIDA DOS SANTOS LTDA"));
    tela.PesquisarNotas();
    tela.LancarNotaSelecionada();
    tela.PesquisarNotas();
    tela.LancarNotaSelecionada();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Esse documento já foi lançado"));
    tela.LancarTodasNotas();
    tela.btnPesquisarContasClick();
    tela.LancarContaSelecionada();
    EXPECT_EQ(tela.Fatura().Notas.size(), 2u);
    EXPECT_EQ(Texto(tela.edtVrContabil), QStringLiteral("1.000,00"));
    EXPECT_EQ(Texto(tela.edtSaldoCliente), QStringLiteral("300,00"));
    EXPECT_EQ(Texto(tela.edtRestoAPagar), QStringLiteral("700,00"));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber"));

    Caixas.Limpar();
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Deseja imprimir a Fatura?"));
    const int id = int(VarToInt(tela.Fatura().Id()));
    EXPECT_EQ(Texto(tela.edtNumeroFatura), TFaturaReceber::NumeroFatura(id));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from faturas_items where fatura_id = :f"),
                        {{QStringLiteral("f"), id}})[0][0].toInt(),
              3);
    EXPECT_TRUE(tela.gpbPrestacaoContas->isEnabled());
    EXPECT_TRUE(tela.btnGerarDuplicatas->isEnabled());

    ProximasLinhas = {Linha("D", EncodeDate(2027, 1, 14), 700)};
    tela.actGerarDuplicatasExecute();
    EXPECT_EQ(Pedidos, QList<Currency>{Currency(700)});
    EXPECT_EQ(Texto(tela.edtRestoAPagar), QStringLiteral("0,00"));
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    EXPECT_TRUE(tela.btnFinalizar->isEnabled());
    EXPECT_FALSE(tela.btnGerarDuplicatas->isEnabled());

    Supervisor();
    Caixas.Responder(IDNO);
    tela.btnFinalizarClick();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(tela.lblAssinatura->text(), QStringLiteral("Finalizado por: SUPER"));
    EXPECT_FALSE(tela.gpbPrestacaoContas->isEnabled());
    const auto linha = Consultar(QStringLiteral("select status, anomeusuario_assinatura from faturas where id = :f"),
                                 {{QStringLiteral("f"), id}});
    EXPECT_EQ(VarToStr(linha[0][0]) + VarToStr(linha[0][1]), QStringLiteral("FSUPER"));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber_finalizada"));
}

// Finalising needs the supervisor: a cancelled prompt changes nothing.
TEST_F(TfrmLanFaturasReceberTest, FinalisingWithoutTheSupervisorChangesNothing) {
    Nota(1, 500);
    Titulo(70, 500);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    tela.PesquisarNotas();
    tela.LancarTodasNotas();
    tela.btnPesquisarContasClick();
    tela.LancarTodasContas();
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    EXPECT_THROW(tela.btnFinalizarClick(), Exception);
    EXPECT_EQ(Consultar(QStringLiteral("select status from faturas"))[0][0].toString(), QStringLiteral("A"));
    EXPECT_TRUE(Historico(607).isEmpty());
}

// Refusals before a write: no notes, an entry the invoice does not need.
TEST_F(TfrmLanFaturasReceberTest, BadInputIsRefusedAndLosesNothing) {
    Nota(1, 100);
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    Cliente(tela);
    tela.edtOBSERVACAO->SetText(QStringLiteral("teste"));
    tela.edtOBSERVACAO->textEdited(QStringLiteral("teste"));
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é possível gravar se não tiver notas fiscais lançadas!"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from faturas"))[0][0].toInt(), 0);
    tela.PesquisarNotas();
    tela.LancarTodasNotas();
    tela.edtVrEntrada->SetAsFloat(150);
    tela.edtVrEntradaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Valor inválido!"));
    EXPECT_EQ(tela.Fatura().VrEntrada, Currency());
    EXPECT_EQ(tela.Fatura().Notas.size(), 1u);
    Caixas.Responder(IDNO).Responder(IDYES);
    tela.ExcluirNotaSelecionada();
    EXPECT_EQ(tela.Fatura().Notas.size(), 1u);
    tela.ExcluirNotaSelecionada();
    EXPECT_TRUE(tela.Fatura().Notas.empty());
    tela.edtNumeroFatura->SetText(QStringLiteral("999"));
    tela.edtNumeroFaturaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Fatura não cadastrada!"));
}

// The printed invoice: title, value in words, the instalments two to a line.
TEST_F(TfrmLanFaturasReceberTest, ThePrintedInvoiceCarriesTheValueInWords) {
    Nota(1, 1234.56);
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    TFaturaReceber f(*sessao, false);
    f.ClienteId = 7;
    for (const auto& n : f.PesquisarNotas(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31))) f.IncluirNota(n);
    f.Gravar();
    f.GerarParcelas({Linha("D", EncodeDate(2027, 1, 14), 400), Linha("B", EncodeDate(2027, 2, 14), 400),
                     Linha("D", EncodeDate(2027, 3, 14), 434.56)},
                    {.AgenteCobranca = 1});
    f.Gravar();
    sessao->Commit();
    auto& tela = Abrir<TfrmLanFaturasReceber>();
    tela.edtNumeroFatura->SetText(QString::number(VarToInt(f.Id())));
    tela.edtNumeroFaturaExit();
    std::unique_ptr<TqrFaturas> relatorio = tela.PrepararRelatorio();
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("fatura.pdf"));
    relatorio->ExportToPdf(pdf);
    const QString t = QdTeste::TextoDoPdf(pdf).simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("FATURA ABERTA"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QString::fromUtf8("HUM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS")))
        << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("R$ 1.234,56"))) << qPrintable(t);
    const QString doc = QStringLiteral("F%1").arg(int(VarToInt(f.Id())), 6, 10, QLatin1Char('0'));
    // Three instalments: two on the first line, one on the second.
    EXPECT_TRUE(t.contains(doc + QStringLiteral("/A 14/01/2027 Duplicata R$ 400,00 ") + doc +
                           QStringLiteral("/B 14/02/2027 Boleto R$ 400,00 ") + doc +
                           QStringLiteral("/C 14/03/2027 Duplicata R$ 434,56 DISCRIMINA")))
        << qPrintable(t);
}

// Two-per-line lists: pairs, a blank right group for an odd count, and one
// blank line for none.
TEST(TqrFaturas, ListsPrintTwoRowsToALine) {
    EXPECT_EQ(TqrFaturas::DuasPorLinha({}, 5), QStringList{QString()});
    EXPECT_EQ(TqrFaturas::DuasPorLinha({"a", "b", "c"}, 3), (QStringList{"a    b", "c"}));
}

// Goods and services billed apart: the kinds' totals, the ISS taken off, an entry above
// its kind refused, instalments per kind, and a save that finalises.
TEST_F(TfrmLanFaturasReceberTest, AServiceInvoiceIsFinalisedWhenSavedWithItsInstalments) {
    Nota(1, 500, 0, "N");
    Nota(2, 1000, 50, "S");
    auto& tela = Abrir<TfrmLanFaturasReceberServicos>();
    Cliente(tela);
    tela.PesquisarNotas();
    tela.LancarTodasNotas();
    EXPECT_EQ(Texto(tela.edtVrPecas), QStringLiteral("500,00"));
    EXPECT_EQ(Texto(tela.edtVrServicos), QStringLiteral("950,00"));
    EXPECT_EQ(tela.CalcularResto(), Currency(1450));
    tela.edtVrEntradaPecas->SetAsFloat(600);
    EXPECT_THROW(tela.edtVrEntradaPecasExit(), uAppCore::EValidationError);
    EXPECT_EQ(tela.Fatura().VrEntrada, Currency());
    Caixas.Responder(IDNO).Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    ASSERT_FALSE(tela.Fatura().EhNova());

    ProximasLinhas = {Linha("D", EncodeDate(2027, 1, 10), 250), Linha("D", EncodeDate(2026, 12, 20), 250)};
    tela.GerarDuplicatasDaEspecie(QStringLiteral("N"));
    EXPECT_THROW(tela.GerarDuplicatasDaEspecie(QStringLiteral("N")), uAppCore::EValidationError);
    ProximasLinhas = {Linha("D", EncodeDate(2026, 12, 30), 950)};
    tela.GerarDuplicatasDaEspecie(QStringLiteral("S"));
    EXPECT_EQ(Pedidos, (QList<Currency>{Currency(500), Currency(950)}));
    FotografarWidget(tela, QStringLiteral("lancamento_faturas_receber_servicos"));
    Supervisor();
    Caixas.Responder(IDNO);
    tela.AtualizarAcoes();
    ASSERT_TRUE(tela.actDataSetPost->Execute());
    const int id = int(VarToInt(tela.Fatura().Id()));
    const QString doc = QStringLiteral("F%1").arg(id, 6, 10, QLatin1Char('0'));
    EXPECT_EQ(Parcelas(id),
              (QStringList{doc + "N|A|20/12/2026|21/12/2026|250,00|N", doc + "N|B|10/01/2027|11/01/2027|250,00|N",
                           doc + "S|A|30/12/2026|30/12/2026|950,00|S"}));
    EXPECT_EQ(Consultar(QStringLiteral("select status from faturas where id = :f"), {{QStringLiteral("f"), id}})[0][0]
                  .toString(),
              QStringLiteral("F"));
    EXPECT_EQ(Saldo(507), Currency(1450));
}

// The invoice search: a number's prefix or a pattern as typed, open
// invoices first, both statuses at once when asked.
TEST_F(TfrmLanFaturasReceberTest, TheInvoiceSearchFiltersByNumberAndStatus) {
    for (const char* linha : {"1, '000100', 'A'", "2, '000112', 'F'", "3, '000200', 'A'"})
        Executar(QStringLiteral("insert into faturas (id, documento, status, cliente_id, tipofatura, data_emissao) "
                                "values (%1, 7, 'R', '2026-12-01')")
                     .arg(QLatin1String(linha)));
    QStringList achados;
    const auto pesquisar = [&achados](TfrmDlgPesquisaFaturas& D, const char* Texto) {
        D.edtWhat->SetText(QLatin1String(Texto));
        D.btnPesquisar->click();
        QStringList docs;
        for (D.Query1.First(); !D.Query1.Eof(); D.Query1.Next())
            docs << D.Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        achados << docs.join(QLatin1Char(','));
    };
    Modal.Esperar([&](TForm& F) {
        auto& d = static_cast<TfrmDlgPesquisaFaturas&>(F);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaFaturas::CampoDocumento);
        pesquisar(d, "0001");
        d.rbAmbos->click();
        pesquisar(d, "0001");
        pesquisar(d, "%12");
        return int(mrOk);
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaFaturas::Pesquisar(dados));
    EXPECT_EQ(achados, (QStringList{"000100", "000100,000112", "000112"}));
    EXPECT_EQ(dados->GetString(QStringLiteral("documento")), QStringLiteral("000112"));
}
