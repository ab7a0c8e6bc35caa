// The freight-bill screens headless over the fixture's carrier, supplier and
// notes: the entry form typing, saving, loading and changing a bill, the
// search dialog and the query screen; user 7 holds every right on both.
#include "../../qd_pre_lancamento/tests/BancoConhecimentos.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <dmConhecimentosTransporte.h>
#include <fmConConhecimentoTransp.h>
#include <fmDlgPesquisaConhecimentoTransp.h>
#include <fmDlgPesquisaForn.h>
#include <fmLanConhecimentosTransporte.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QApplication>
#include <QTest>

namespace {

// The check digit of a 43-digit access key (modulus 11, weights 2 to 9).
QString ComDigito(const QString& Chave43, bool Errado = false) {
    int soma = 0, peso = 2;
    for (int i = Chave43.size() - 1; i >= 0; --i) {
        soma += Chave43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return Chave43 + QString::number(Errado ? (dv + 1) % 10 : dv);
}

class TTelasConhecimentosTest : public TBancoConhecimentos {
protected:
    TTelasConhecimentosTest() {
        for (const char* p : {"LAN_CONHE_TRANS", "CON_CT", "FORNECEDORES"}) {
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, "
                                    "lgravar, lexcluir, lconsultar, limprimir) values (7, :p, 'T', 'T', 'T', 'T', "
                                    "'T', :i) matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)},
                      {QStringLiteral("i"), QString::fromLatin1(p == QLatin1String("CON_CT") ? "F" : "T")}});
        }
        Logar(7);
        Executar(QStringLiteral("update fornecedor set acgc = '12345678000195' where acodfornecedor = 42"));
        NovaRegiao(QStringLiteral("SP"), QStringLiteral("35"));
    }
    ~TTelasConhecimentosTest() override {
        delete FLan.data();
        delete FCon.data();
    }

    TfrmLanConhecimentosTransporte* AbrirLan() {
        FLan = TForm::Create<TfrmLanConhecimentosTransporte>();
        FLan->show();
        return FLan;
    }
    // A new bill typed on the screen: model index, carrier 42, number, the
    // two notes, payer and a payable of the total.
    // The key typed as the user does: model index, carrier 42 and number.
    static void Chave(TfrmLanConhecimentosTransporte& F, int Modelo, const char* Numero) {
        F.cboModelo->setCurrentIndex(Modelo);
        F.edtCodTransp1->SetText(QStringLiteral("42"));
        F.edtCodTransp1Exit();
        F.edtDocumento->SetText(QString::fromLatin1(Numero));
        F.edtDocumentoExit();
    }
    void Digitar(TfrmLanConhecimentosTransporte& F, int Modelo, const char* Numero, const char* Frete) {
        F.actDataSetInsert->Execute();
        Chave(F, Modelo, Numero);
        TDataSet& d = F.Conhecimento()->GetDataSet();
        d.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1"));
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1353"));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QString::fromLatin1(Frete));
        d.FieldByName(QStringLiteral("VR_TOTAL")).SetAsFloat(100);
        for (const char* n : {"1", "2"}) {
            F.edtCodFornNota->SetText(QStringLiteral("7"));
            F.edtCodFornNotaExit();
            F.edtNumNota->SetText(QString::fromLatin1(n));
            F.SelecionarModeloNota(QStringLiteral("01"));
            F.edtSerieNota->SetText(QStringLiteral("1"));
            F.btnLancarClick();
        }
        TClientDataSet& t = F.Conhecimento()->GetContasPagar();
        t.Append();
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("CT1234"));
        t.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QStringLiteral("A"));
        t.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsFloat(100);
        t.Post();
    }

    QPointer<TfrmLanConhecimentosTransporte> FLan;
    QPointer<TfrmConConhecimentoTransp> FCon;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

TEST_F(TTelasConhecimentosTest, NumeroFormatadoPeloModelo) {
    const struct {
        const char* Modelo;
        const char* Numero;
        const char* Esperado;
    } casos[] = {{"57", "1234", "000001234"}, {"08", "1234", "001234"}, {"57", "123456789", "123456789"},
                 {"08", "0", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TfrmLanConhecimentosTransporte::FormatarDocumento(QLatin1String(c.Modelo), QLatin1String(c.Numero)),
                  QLatin1String(c.Esperado))
            << c.Modelo << ' ' << c.Numero;
    TfrmLanConhecimentosTransporte* f = AbrirLan();
    f->actDataSetInsert->Execute();
    f->edtDocumento->SetText(QStringLiteral("1234567"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->edtDocumentoExit(); }),
              QStringLiteral("Erro: O formato do número do documento deve ter entre 6 e 9 caracteres, verifique o "
                             "modelo selecionado e tente novamente."));
    auto* placa = f->findChild<TDBEdit*>(QStringLiteral("VEICULO_PLACA"));
    f->PageControl1->setCurrentIndex(3);
    placa->setFocus();
    QTest::keyClicks(placa, QStringLiteral("abc1d23"));
    EXPECT_EQ(placa->Text(), QStringLiteral("ABC1D23"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TfrmLanConhecimentosTransporte::ObterModelo(6); }),
              QStringLiteral("Modelo não implementado: ObterModelo"));
}

// A bill typed and saved from the screen; loaded again by its key, its total
// changed and saved again (the duplicate checks leave it out).
TEST_F(TTelasConhecimentosTest, GravaCarregaEAlteraPelaTela) {
    TfrmLanConhecimentosTransporte* f = AbrirLan();
    Executar(QStringLiteral("update notas set modelo = '01'"));
    Digitar(*f, 0, "1234", "1");
    EXPECT_EQ(f->edtDocumento->Text(), QStringLiteral("001234"));
    EXPECT_EQ(f->Conhecimento()->GetDataSet().FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString(),
              QStringLiteral("TRANSPORTES RAPIDO"));
    f->AtualizarAcoes();
    for (int p = 0; p < 4; ++p) {
        f->PageControl1->setCurrentIndex(p);
        FotografarWidget(*f, QStringLiteral("fmLanConhecimentosTransporte_%1").arg(p));
    }
    ASSERT_TRUE(f->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Linhas(QStringLiteral("select documento, modelo, transportadora_id, frete, vr_total from "
                                    "conhecimento_transp")),
              QStringLiteral("001234:08:42:1:100"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, nprecocusto from produtos where acodempresa = '1' "
                                    "order by acodproduto")),
              QStringLiteral("0001:1;0002:2,5;0003:10"));

    f->actDataSetCancel->Execute();
    Chave(*f, 0, "1234");
    ASSERT_EQ(f->Conhecimento()->GetItens().RecordCount(), 2);
    TDataSet& d = f->Conhecimento()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("VR_TOTAL")).SetAsFloat(200);
    // The payable still holds the old total: the save asks first.
    Caixas.Responder(IDYES);
    ASSERT_TRUE(f->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Caixas().size(), 3u);
    EXPECT_EQ(Valor(QStringLiteral("select vr_total from conhecimento_transp")), QStringLiteral("200"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, nprecocusto from produtos where acodempresa = '1' "
                                    "order by acodproduto")),
              QStringLiteral("0001:2;0002:5;0003:20"));
}

// Payer "0" asks before saving; No keeps the bill unsaved.
// Enter in the note number links the note while "Lançar" is the default
// button, even with Enter set to move between fields; once the focus leaves
// the number, Enter is a Tab again.
TEST_F(TTelasConhecimentosTest, EnterNoNumeroDaNotaLanca) {
    Parametro(QStringLiteral("ltab_enter = 'T'"));
    ASSERT_TRUE(Config->GetTabEnter());
    TfrmLanConhecimentosTransporte* f = AbrirLan();
    ASSERT_TRUE(QdTeste::Ativar(f));
    Executar(QStringLiteral("update notas set modelo = '01'"));
    f->actDataSetInsert->Execute();
    Chave(*f, 0, "555");
    f->PageControl1->setCurrentIndex(1);
    f->edtCodFornNota->SetText(QStringLiteral("7"));
    f->edtCodFornNotaExit();
    f->SelecionarModeloNota(QStringLiteral("01"));
    f->edtSerieNota->SetText(QStringLiteral("1"));
    EXPECT_FALSE(f->btnLancar->Default());
    f->edtNumNota->setFocus();
    EXPECT_TRUE(f->btnLancar->Default());
    f->edtNumNota->SetText(QStringLiteral("1"));
    QTest::keyClick(f->edtNumNota, Qt::Key_Return);
    EXPECT_EQ(f->Conhecimento()->GetItens().RecordCount(), 1);
    // The note was linked and cleared; the focus went to the supplier code.
    EXPECT_EQ(f->edtNumNota->Text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), f->edtCodFornNota);
    EXPECT_FALSE(f->btnLancar->Default());
    QTest::keyClick(f->edtCodFornNota, Qt::Key_Return);
    EXPECT_EQ(f->Conhecimento()->GetItens().RecordCount(), 1);
    FotografarWidget(*f, QStringLiteral("fmLanConhecimentosTransporte_lancar"));
}

TEST_F(TTelasConhecimentosTest, FreteQueNaoAgregaPerguntaAntes) {
    TfrmLanConhecimentosTransporte* f = AbrirLan();
    Executar(QStringLiteral("update notas set modelo = '01'"));
    Digitar(*f, 0, "777", "0");
    Caixas.Responder(IDNO);
    f->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima(),
              (QdTeste::TCaixa{QStringLiteral("Atenção! O tipo de frete escolhido não agrega o custo das mercadorias. "
                                              "Confirma?"),
                               QStringLiteral("Lançamento de Conhecimentos de Transporte"),
                               MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2}));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from conhecimento_transp")), QStringLiteral("0"));
}

// A CT-e key names its carrier by the CNPJ in it; a wrong check digit is
// refused when the bill is saved.
TEST_F(TTelasConhecimentosTest, ChaveDoCTeDefineATransportadoraEDigitoErradoEhRecusado) {
    TfrmLanConhecimentosTransporte* f = AbrirLan();
    Executar(QStringLiteral("update notas set modelo = '01'"));
    Digitar(*f, 5, "1234", "1");
    TDataSet& d = f->Conhecimento()->GetDataSet();
    d.FieldByName(QStringLiteral("TRANSPORTADORA_ID")).Clear();
    const QString base = QStringLiteral("35") + FormatDateTime(QStringLiteral("yymm"), Now()) +
                         QStringLiteral("12345678000195" "57" "001" "000001234" "1" "00000001");
    d.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(ComDigito(base, true));
    f->edtChaveAcessoExit();
    EXPECT_EQ(VarToStr(f->Conhecimento()->GetTransportadoraID()), QStringLiteral("42"));
    f->Conhecimento()->SetDocumento(QStringLiteral("000001234"));
    f->Conhecimento()->SetModelo(QStringLiteral("57"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->Conhecimento()->Validar(); }),
              QStringLiteral("Chave de acesso inválida"));
    d.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(ComDigito(base));
    ASSERT_TRUE(f->actDataSetPost->Execute());
    EXPECT_EQ(Linhas(QStringLiteral("select documento, modelo, transportadora_id from conhecimento_transp")),
              QStringLiteral("000001234:57:42"));
}

TEST_F(TTelasConhecimentosTest, PesquisaPorNomeEDocumento) {
    Resposta = IDYES;
    Novo("0");
    ASSERT_EQ(Gravar(), 0);
    TFormPtr<TfrmDlgPesquisaConhecimentoTransp> d(TForm::Create<TfrmDlgPesquisaConhecimentoTransp>());
    const struct {
        int Campo;
        const char* Texto;
        int Linhas;
    } casos[] = {{TfrmDlgPesquisaConhecimentoTransp::CampoNomeTransportador, "TRANSP", 1},
                 {TfrmDlgPesquisaConhecimentoTransp::CampoNomeTransportador, "OUTRA", 0},
                 {TfrmDlgPesquisaConhecimentoTransp::CampoDocumento, "001234", 1},
                 {TfrmDlgPesquisaConhecimentoTransp::CampoDocumento, "", 1}};
    for (const auto& c : casos) {
        d->cboCampo->setCurrentIndex(c.Campo);
        d->edtWhat->SetText(QString::fromLatin1(c.Texto));
        d->btnPesquisar->click();
        EXPECT_EQ(d->Query1.RecordCount(), c.Linhas) << c.Texto;
    }
    auto dados = std::make_shared<TBundle>();
    d->PreencherResultado(*dados);
    EXPECT_EQ(dados->GetString(QStringLiteral("num_documento")), QStringLiteral("001234"));
    EXPECT_EQ(dados->GetInteger(QStringLiteral("transportadora_id")), 42);
    EXPECT_EQ(dados->GetString(QStringLiteral("modelo")), QStringLiteral("08"));
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaConhecimentoTransp"));
}

// The query lists the company's bills, turns the order on a title click and
// refuses to print or export without the print right.
TEST_F(TTelasConhecimentosTest, ConsultaListaOrdenaERecusaImpressao) {
    Resposta = IDYES;
    Novo("0");
    ASSERT_EQ(Gravar(), 0);
    FCon = TForm::Create<TfrmConConhecimentoTransp>();
    FCon->show();
    EXPECT_TRUE(FCon->Conhecimento()->GetDataSet().IsEmpty());
    FCon->btnPesquisarClick();
    EXPECT_EQ(FCon->Conhecimento()->GetDataSet().RecordCount(), 1);
    EXPECT_EQ(FCon->Conhecimento()->GetItens().RecordCount(), 2);
    FCon->TitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(FCon->Parametros().Ordem, QStringLiteral("documento desc "));
    FCon->TitleClick(QStringLiteral("DOCUMENTO"));
    EXPECT_EQ(FCon->Parametros().Ordem, QStringLiteral("documento"));

    FCon->chkData->setChecked(true);
    FCon->edtDataFinal->setDate(FCon->edtDataInicial->date().addDays(-1));
    FCon->btnPesquisarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A data inicial não pode ser posterior à data final"));
    EXPECT_EQ(Erro<Exception>([&] { FCon->Imprimir(); }), QStringLiteral("Acesso negado"));
    EXPECT_EQ(Erro<Exception>([&] { FCon->Exportar(); }), QStringLiteral("Acesso negado"));
    FCon->chkData->setChecked(false);
    FCon->btnPesquisarClick();
    FotografarWidget(*FCon, QStringLiteral("fmConConhecimentoTransp"));
}

// The printed list shows the visible columns with their masks: money with
// thousands, the ICMS rate, the date and the five-digit carrier code.
TEST_F(TTelasConhecimentosTest, ListagemImprimeComMascaras) {
    Resposta = IDYES;
    Novo("0");
    ASSERT_EQ(Gravar(), 0);
    Executar(QStringLiteral("update conhecimento_transp set vr_total = 1234.5, dt_emissao = '2026-12-05 10:30'"));
    Executar(QStringLiteral("update tabperm set limprimir = 'T' where acodusuario = 7 and acodprograma = 'CON_CT'"));
    Logar(7);
    FCon = TForm::Create<TfrmConConhecimentoTransp>();
    FCon->show();
    FCon->btnPesquisarClick();
    TColumns& colunas = FCon->dbgResultados->Columns();
    const QStringList impressas = {QStringLiteral("DOCUMENTO"), QStringLiteral("TRANSPORTADORA_ID"),
                                   QStringLiteral("DT_EMISSAO"), QStringLiteral("ALIQUOTA_ICMS"),
                                   QStringLiteral("VR_TOTAL")};
    for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(impressas.contains(colunas[i].FieldName()));
    QString titulo;
    Modal.Esperar([&](TForm& Form) {
        titulo = Form.Caption();
        return int(mrOk);
    });
    QdTeste::TPastaTemporaria pasta;
    QString texto;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const QString pdf = pasta.Arquivo(QStringLiteral("listagem.pdf"));
        R.ExportToPdf(pdf);
        texto = QdTeste::TextoDoPdf(pdf).simplified();
    });
    const auto semPreview = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    FCon->Imprimir();
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Conhecimento de Transporte"));
    for (const char* esperado : {"Lista de conhecimento de transporte", "001234 00042 05/12/2026 12,00 1.234,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << '\n' << texto.toStdString();
}

// The listing's masks by the column's name, as the report has always matched
// them: a name found in a list takes that list's mask.
TEST(ConConhecimentoTranspMascaras, PelaColuna) {
    const struct {
        const char* Coluna;
        const char* Mascara;
    } casos[] = {{"VR_FRETE", "##,###,##0.00"}, {"vr_outros", "##,###,##0.00"},   {"VR_DCE", "##,###,##0.00"},
                 {"VR_ICMS", "##,###,##0.00"},  {"VR_MERCADORIA", "##,###,##0.00"}, {"ALIQUOTA_ICMS", "##0.00"},
                 {"DT_EMISSAO", "dd/mm/yyyy"},  {"DT_ATUAL", "dd/mm/yyyy"},       {"TRANSPORTADORA_ID", "00000"},
                 {"DOCUMENTO", ""},             {"PESO_FRETE", ""},               {"ARAZAOSOCIAL", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TfrmConConhecimentoTransp::MascaraDaColuna(QLatin1String(c.Coluna)), QLatin1String(c.Mascara))
            << c.Coluna;
}

// F3 on the carrier code opens the supplier search over the carriers; the
// chosen one fills the code and the name.
TEST_F(TTelasConhecimentosTest, F3NoCodigoDaTransportadoraPesquisa) {
    Executar(QStringLiteral("update fornecedor set linativo = 'F' where acodfornecedor = 42"));
    FCon = TForm::Create<TfrmConConhecimentoTransp>();
    ASSERT_TRUE(QdTeste::Ativar(FCon));
    FCon->chkTransportadora->setChecked(true);
    FCon->edtTransportadora->setFocus();
    QString classe;
    Modal.Esperar([&](TForm& Form) {
        classe = QString::fromLatin1(Form.metaObject()->className());
        auto& p = dynamic_cast<TfrmDlgPesquisaForn&>(Form);
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaForn::CampoPorNome);
        p.edtWhat->SetText(QStringLiteral("TRANSP"));
        p.btnPesquisar->Click();
        if (p.Query1.Active()) p.Query1.Locate(QStringLiteral("ACODFORNECEDOR"), 42);
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    QTest::keyClick(FCon->edtTransportadora, Qt::Key_F3);
    EXPECT_EQ(classe, QStringLiteral("TfrmDlgPesquisaForn"));
    EXPECT_EQ(FCon->edtTransportadora->Text(), QStringLiteral("000042"));
    EXPECT_EQ(FCon->edtNomeTransportadora->Text(), QStringLiteral("TRANSPORTES RAPIDO"));
    FCon->PageControl1->setCurrentWidget(FCon->tbsAvancada);
    FotografarWidget(*FCon, QStringLiteral("fmConConhecimentoTransp_transportadora"));
}

}  // namespace
