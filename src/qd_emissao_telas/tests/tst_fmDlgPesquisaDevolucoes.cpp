// The returns search (what each field and status choice lists, what it
// hands back, the box kept per station) and the ANP codes of a note line.
#include "TelaValidacaoTeste.h"

#include <dmANP.h>
#include <fmDlgPesquisaANP.h>
#include <fmDlgPesquisaDevolucoes.h>
#include <uNFe_Util.h>
#include <QdFotos.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>

namespace tst_fmDlgPesquisaDevolucoes_impl {

using TDlg = TfrmDlgPesquisaDevolucoes;

class TDevolucoesTest : public TTelaValidacaoTeste {
protected:
    TDevolucoesTest() {
        FArquivoConfig = ArquivoConfig;
        ArquivoConfig = FPasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        LiberarLocalConfig();
        NovoCliente(2, QString::fromUtf8("JOÃO D'AVILA"), {{QStringLiteral("atipo"), QStringLiteral("F")}});
        Executar(QStringLiteral("insert into motivos_devolucoes (id, codigo, descricao) values (1, '01', 'DEFEITO')"));
        Executar(QStringLiteral("insert into rma (id, numero, acodproduto) values (1, 77, '0001')"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, "
                                "chave_acesso) values (8001, '1', 'E', 'N', '55', '1', '10', :chave)"),
                 {{QStringLiteral("chave"), ChaveNota}});
        const struct {
            int Id, Numero, Cliente;
            const char* Status;
            const char* Emissao;
            QVariant Nota, RMA;
        } devolucoes[] = {
            {1, 101, 1, "A", "2024-03-05 08:10", {}, {}},
            {2, 102, 2, "B", "2024-03-05 23:50", 8001, 1},
            {3, 103, 1, "C", "2024-03-06 00:00", {}, {}},
            {4, 104, 2, "A", "2024-03-04 12:00", {}, {}},
            // The other company's return: never listed here.
            {5, 105, 2, "A", "2024-03-05 09:00", {}, {}},
        };
        for (const auto& d : devolucoes)
            Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, "
                                    "motivo_id, status, valor, nota_id, rma_id) values (:id, :empresa, :n, :e, :c, 1, "
                                    ":s, 12.5, :nota, :rma)"),
                     {{QStringLiteral("id"), d.Id},
                      {QStringLiteral("empresa"), d.Id == 5 ? QStringLiteral("2") : QStringLiteral("1")},
                      {QStringLiteral("n"), d.Numero},
                      {QStringLiteral("e"), QLatin1String(d.Emissao)},
                      {QStringLiteral("c"), d.Cliente},
                      {QStringLiteral("s"), QLatin1String(d.Status)},
                      {QStringLiteral("nota"), d.Nota},
                      {QStringLiteral("rma"), d.RMA}});
        Executar(QStringLiteral("insert into creditos_lanc (id, devolucao_id, valor) values (501, 2, 12.5)"));
    }
    ~TDevolucoesTest() override {
        LiberarLocalConfig();
        ArquivoConfig = FArquivoConfig;
    }

    // The numbers listed for Texto in field Campo; with Escolher, Ok on the
    // first row (Dados then holds the bundle), else Cancel.
    QStringList Listar(int Opcoes, bool ApenasAbertas, int Campo, const QString& Texto, bool Escolher = false) {
        QStringList listados;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TDlg&>(Form);
            f.chkApenasAbertas->setChecked(ApenasAbertas);
            f.cboCampo->setCurrentIndex(Campo);
            emit f.cboCampo->activated(Campo);
            f.edtWhat->SetText(Texto);
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                listados << f.Query1.FieldByName(QStringLiteral("numero")).AsString();
            f.Query1.First();
            FStatus = f.edtStatus->text().trimmed() + u'|' + f.edtStatusNFe->text().trimmed() + u'|' + f.edtEmissao->text();
            if (!Escolher) return int(mrCancel);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        EXPECT_EQ(TDlg::Pesquisar(Dados, Opcoes), Escolher);
        return listados;
    }

    const QString ChaveNota = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 55, EncodeDate(2024, 3, 1), 1,
                                                10, 0, 24681357);
    QdTeste::TPastaTemporaria FPasta;
    QString FArquivoConfig;
    QdTeste::TModalRoteirizado FModal;
    IBundlePtr Dados;
    QString FStatus;  // the current row's status boxes after the search
};

// Each field, with the status choices of the caller and of the box.
TEST_F(TDevolucoesTest, EachFieldAndStatusChoiceListsItsReturns) {
    const QStringList todas{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104")};
    const struct {
        const char* Caso;
        int Opcoes;
        bool ApenasAbertas;
        int Campo;
        QString Texto;
        QStringList Listados;
    } casos[] = {
        {"emissão: só abertas", TDlg::opAbertas, false, TDlg::CampoNumero, {}, {"101", "104"}},
        {"relatório: todas", 7, false, TDlg::CampoNumero, {}, todas},
        {"relatório com a caixa: abertas", 7, true, TDlg::CampoNumero, {}, {"101", "104"}},
        {"canceladas pedidas, caixa marcada", TDlg::opCanceladas, true, TDlg::CampoNumero, {}, {"101", "104"}},
        {"número", 7, false, TDlg::CampoNumero, QStringLiteral("103"), {"103"}},
        {"o dia todo", 7, false, TDlg::CampoDataEmissao, QStringLiteral("05/03/2024"), {"101", "102"}},
        {"cliente", 7, false, TDlg::CampoCodigoCliente, QStringLiteral("2"), {"102", "104"}},
        {"nome com apóstrofo", 7, false, TDlg::CampoNomeCliente, QString::fromUtf8("joão d'a"), {"102", "104"}},
        {"nome sem acento", TDlg::opAbertas, false, TDlg::CampoNomeCliente, QStringLiteral("JOAO"), {"104"}},
        {"chave", 7, false, TDlg::CampoChaveAcesso, ChaveNota.left(20), {"102"}},
        {"crédito", 7, false, TDlg::CampoNumeroCredito, QStringLiteral("501"), {"102"}},
        {"RMA", 7, false, TDlg::CampoNumeroRMA, QStringLiteral("77"), {"102"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList listados = Listar(c.Opcoes, c.ApenasAbertas, c.Campo, c.Texto);
        listados.sort();
        EXPECT_EQ(listados, c.Listados);
    }
}

// The rows come in the chosen field's order; the current row's boxes speak
// Portuguese.
TEST_F(TDevolucoesTest, RowsComeInTheFieldsOrderWithTheirStatusTexts) {
    EXPECT_EQ(Listar(7, false, TDlg::CampoNumero, {}), (QStringList{"101", "102", "103", "104"}));
    EXPECT_EQ(FStatus, QStringLiteral("Aberto|NF-e Pendente|05/03/2024 08:10"));
    EXPECT_EQ(Listar(7, false, TDlg::CampoDataEmissao, {}), (QStringList{"104", "101", "102", "103"}));
    EXPECT_EQ(Listar(7, false, TDlg::CampoNumeroRMA, QStringLiteral("77")), QStringList{"102"});
    EXPECT_EQ(FStatus, QStringLiteral("Baixado|NF-e Emitida|05/03/2024 23:50"));
}

// Ok hands back the chosen return's keys.
TEST_F(TDevolucoesTest, OkHandsBackTheChosenReturn) {
    Listar(7, false, TDlg::CampoNumero, QStringLiteral("102"), true);
    ASSERT_TRUE(Dados);
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("id")), 2);
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("numero")), 102);
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("cliente_id")), 2);
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("nota_id")), 8001);
    Listar(7, false, TDlg::CampoNumero, QStringLiteral("101"), true);
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("nota_id")), 0);
}

// The box "Exibir Apenas Abertas" is the station's: the next dialog opens as
// the last one closed.
TEST_F(TDevolucoesTest, TheOpenOnlyBoxIsKeptForTheStation) {
    Listar(7, true, TDlg::CampoNumero, {});
    EXPECT_TRUE(GetLocalConfig().LerBool(QStringLiteral("devolucao_venda.pesquisa_apenas_abertas"), false));
    TFormPtr<TDlg> dialogo(TForm::Create<TDlg>());
    EXPECT_TRUE(dialogo->chkApenasAbertas->isChecked());
}

// A new field takes its own characters and length; a lone 0 goes.
TEST_F(TDevolucoesTest, ANewFieldTakesItsOwnText) {
    TFormPtr<TDlg> dialogo(TForm::Create<TDlg>());
    dialogo->edtWhat->SetText(QStringLiteral("0"));
    dialogo->cboCampo->setCurrentIndex(TDlg::CampoCodigoCliente);
    emit dialogo->cboCampo->activated(TDlg::CampoCodigoCliente);
    EXPECT_TRUE(dialogo->edtWhat->Text().isEmpty());
    EXPECT_EQ(dialogo->edtWhat->MaxLength(), 6);
    dialogo->cboCampo->setCurrentIndex(TDlg::CampoChaveAcesso);
    emit dialogo->cboCampo->activated(TDlg::CampoChaveAcesso);
    EXPECT_EQ(dialogo->edtWhat->MaxLength(), 44);
}

// The dialog, pictured when QD_FOTOS names a folder.
TEST_F(TDevolucoesTest, TheDialogIsPictured) {
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TDlg&>(Form);
        f.cboCampo->setCurrentIndex(TDlg::CampoNumero);
        emit f.cboCampo->activated(TDlg::CampoNumero);
        f.btnPesquisar->Click();
        FotografarWidget(f, QStringLiteral("pesquisa_devolucoes"));
        EXPECT_EQ(f.Query1.RecordCount(), 4);
        return int(mrCancel);
    });
    EXPECT_FALSE(TDlg::Pesquisar(Dados, 7));
}

// ---------------------------------------------------------------------------------------------------------------
class TANPTest : public TTelaValidacaoTeste {
protected:
    TANPTest() {
        Executar(QStringLiteral("insert into anp (id, codigo, descricao) values (10, 320102001, 'GASOLINA C COMUM')"));
        Executar(QStringLiteral("insert into anp (id, codigo, descricao) values (11, 820101034, 'OLEO DIESEL B S10')"));
    }
};

TEST_F(TANPTest, TheANPObjectFindsByCode) {
    TANP anp;
    EXPECT_TRUE(anp.FindByKey(QStringLiteral("320102001")));
    EXPECT_EQ(anp.GetDescricao(), QStringLiteral("GASOLINA C COMUM"));
    EXPECT_FALSE(anp.FindByKey(QStringLiteral("999")));
    // Not a number: nothing, not a conversion error.
    EXPECT_FALSE(anp.FindByKey(QStringLiteral("32O1")));
    EXPECT_FALSE(anp.FindByKey(QVariant()));
    EXPECT_TRUE(anp.CheckExist(QStringLiteral("820101034")));
    EXPECT_FALSE(anp.CheckExist(QStringLiteral("1'; --")));
    ASSERT_TRUE(anp.FindAll(QStringLiteral("codigo desc"), 0));
    EXPECT_EQ(anp.GetDescricao(), QStringLiteral("OLEO DIESEL B S10"));
}

// A line's ANP description follows its code: an unknown code or none clears it.
TEST_F(TANPTest, ALinesANPDescriptionFollowsItsCode) {
    Tela();
    Cabecalho();
    TDataSet& i = Tela().Itens();
    i.Append();
    TField& codigo = i.FieldByName(QStringLiteral("cod_anp"));
    TField& descricao = i.FieldByName(QStringLiteral("desc_anp"));
    codigo.SetAsString(QStringLiteral("320102001"));
    EXPECT_EQ(descricao.AsString(), QStringLiteral("GASOLINA C COMUM"));
    codigo.SetAsString(QStringLiteral("111"));
    EXPECT_TRUE(descricao.IsNull());
    codigo.SetAsString(QStringLiteral("820101034"));
    codigo.Clear();
    EXPECT_TRUE(descricao.IsNull());

    // F3: the chosen code, and its description with it.
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        emit f.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        f.edtWhat->SetText(QStringLiteral("820101034"));
        f.btnPesquisar->Click();
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    Tela().PesquisarANP();
    EXPECT_EQ(codigo.AsString(), QStringLiteral("820101034"));
    EXPECT_EQ(descricao.AsString(), QStringLiteral("OLEO DIESEL B S10"));
    i.Cancel();
}

}  // namespace tst_fmDlgPesquisaDevolucoes_impl
