// The documents a note refers to: one list seen by kind, each kind's checks,
// the link to a note of this system, the F3 searches and the rows stored.
#include "TelaValidacaoTeste.h"

#include <QdFotos.h>
#include <SysUtils.h>
#include <fmDlgPesquisa.h>
#include <uNFe_Util.h>
#include <uQD_Classes.h>
#include <uReferenciasNota.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTabWidget>

namespace tst_fmCustomEmiNotaFiscalReferencias_impl {

// A key of an NF-e of CNPJ 11.222.333/0001-81 with a right check digit.
QString Chave(int Numero) {
    return MontarChaveAcesso(35, QStringLiteral("11222333000181"), 55, EncodeDate(2026, 11, 10), 1, Numero, 0,
                             13572468);
}

class TReferenciasTest : public TTelaValidacaoTeste {
protected:
    void SetUp() override {
        Tela();
        Cabecalho();
        Item(1, Currency(10));
        // Notes of this system: an NF-e, a model-1 note and a coupon.
        Executar(QStringLiteral(
            "insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, auf, acgc, "
            "anomecliente, chave_acesso, num_ecf) values (:id, '1', :tipo, 'N', :modelo, :serie, :documento, "
            "'2026-11-10 15:00', 'MG', :acgc, 'FERRAGENS ALFA', :chave, :ecf)"),
                 {{QStringLiteral("id"), 7001}, {QStringLiteral("tipo"), QStringLiteral("S")},
                  {QStringLiteral("modelo"), QStringLiteral("55")}, {QStringLiteral("serie"), QStringLiteral("1")},
                  {QStringLiteral("documento"), QStringLiteral("000000123")},
                  {QStringLiteral("acgc"), QStringLiteral("11444777000161")}, {QStringLiteral("chave"), Chave(123)},
                  {QStringLiteral("ecf"), QVariant()}});
        // The searches list notes of a type: a purchase, and an ECF coupon of a sale.
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA') "
                                "matching (id)"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                                "auf, acgc, anomecliente, num_ecf, tipo_nota_id) values (7002, '1', 'E', 'N', '01', "
                                "'2', '4567', '2025-08-30 09:00', 'MG', '11444777000161', 'FERRAGENS ALFA', null, 2)"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                                "auf, num_ecf, astatus, tipo_nota_id) values (7003, '1', 'S', 'C', '37', '1', '321', "
                                ":agora, 'SP', 4, 'E', 1)"),
                 {{QStringLiteral("agora"), QVariant::fromValue(Now())}});
    }
    TField& Ref(TClientDataSet& Visao, const char* Campo) { return Visao.FieldByName(QLatin1String(Campo)); }
    // The message of writing Valor in Campo of a new row of Visao; empty when
    // taken.
    QString Escrever(TClientDataSet& Visao, const char* Campo, const QString& Valor) {
        Visao.Append();
        QString mensagem;
        try {
            Ref(Visao, Campo).SetText(Valor);
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        Visao.Cancel();
        return mensagem;
    }
};

// No reference before the note has a line.
TEST_F(TReferenciasTest, AReferenceNeedsTheNotesLinesFirst) {
    Tela().Itens().First();
    Tela().Itens().Delete();
    EXPECT_TRUE(QdTeste::Lanca<uQD_Classes::EValidationError>(
        [&] { Tela().cdsRefNFE.Append(); },
        QStringLiteral("Erro: Informe os dados do documento e o(s) iten(s) e tente novamente")));
    EXPECT_TRUE(Tela().NotasRef().IsEmpty());
}

// The checks of each kind's fields; a blank value always passes.
TEST_F(TReferenciasTest, EachKindChecksItsOwnFields) {
    TfrmValidacaoTeste& t = Tela();
    QString chaveErrada = Chave(123);
    chaveErrada[43] = QChar(u'0' + (chaveErrada[43].digitValue() + 1) % 10);
    const QString modeloNFP = QString::fromUtf8(
        "Modelo (02) inválido! \r\n\r\nPreencher com: \r\n  04 – NF de Produtor; \r\n  01 - NF avulsa.");
    const QString modeloECF = QString::fromUtf8(
        "Modelo (2) inválido! \r\n\r\nPreencher com: \r\n  2B - Cupom Fiscal emitido por máquina registradora (não "
        "ECF); \r\n  2C - Cupom Fiscal PDV; \r\n  2D - Cupom Fiscal (emitido por ECF).");
    const struct {
        TClientDataSet* Visao;
        const char* Campo;
        QString Valor;
        QString Mensagem;
    } casos[] = {
        {&t.cdsRefNFE, "CHAVE_ACESSO", Chave(123), {}},
        {&t.cdsRefNFE, "CHAVE_ACESSO", chaveErrada, QStringLiteral("Chave de acesso inválida")},
        {&t.cdsRefNFE, "CHAVE_ACESSO", Chave(123).left(43), QStringLiteral("Chave de acesso inválida")},
        {&t.cdsRefCTe, "CHAVE_ACESSO", chaveErrada, QStringLiteral("Chave de acesso inválida")},
        {&t.cdsRefNF, "CNPJ", QStringLiteral("11222333000181"), {}},
        {&t.cdsRefNF, "CNPJ", QStringLiteral("11222333000180"), QStringLiteral("O CNPJ informado é inválido.")},
        {&t.cdsRefNFP, "CNPJ", QStringLiteral("11222333000180"), QStringLiteral("O CNPJ informado é inválido.")},
        {&t.cdsRefNFP, "CPF", QStringLiteral("12345678900"), QStringLiteral("O CPF informado é inválido.")},
        {&t.cdsRefNFP, "CPF", QStringLiteral("12345678909"), {}},
        {&t.cdsRefNFP, "MODELO", QStringLiteral("04"), {}},
        {&t.cdsRefNFP, "MODELO", QStringLiteral("02"), modeloNFP},
        {&t.cdsRefECF, "MODELO", QStringLiteral("2d"), {}},
        {&t.cdsRefECF, "MODELO", QStringLiteral("2"), modeloECF},
        {&t.cdsRefECF, "MODELO", QString(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor.toStdString());
        EXPECT_EQ(Escrever(*c.Visao, c.Campo, c.Valor), c.Mensagem);
    }
}

// A reference naming a note of this system points at it; another's, at none.
TEST_F(TReferenciasTest, AReferenceToAStoredNoteIsLinkedToIt) {
    TfrmValidacaoTeste& t = Tela();
    t.cdsRefNFE.Append();
    Ref(t.cdsRefNFE, "CHAVE_ACESSO").SetAsString(Chave(123));
    EXPECT_EQ(Ref(t.cdsRefNFE, "NOTA_ID_REF").AsInteger(), 7001);
    Ref(t.cdsRefNFE, "CHAVE_ACESSO").SetAsString(Chave(124));
    EXPECT_TRUE(Ref(t.cdsRefNFE, "NOTA_ID_REF").IsNull());
    t.cdsRefNFE.Post();

    t.cdsRefNF.Append();
    EXPECT_EQ(Ref(t.cdsRefNF, "MODELO").AsString(), QStringLiteral("01"));
    Ref(t.cdsRefNF, "DOCUMENTO").SetAsString(QStringLiteral("4567"));
    Ref(t.cdsRefNF, "SERIE").SetAsString(QStringLiteral("2"));
    EXPECT_TRUE(Ref(t.cdsRefNF, "NOTA_ID_REF").IsNull());  // no CNPJ yet
    Ref(t.cdsRefNF, "CNPJ").SetAsString(QStringLiteral("11444777000161"));
    EXPECT_EQ(Ref(t.cdsRefNF, "NOTA_ID_REF").AsInteger(), 7002);
    Ref(t.cdsRefNF, "CNPJ").SetAsString(QStringLiteral("11222333000181"));
    EXPECT_TRUE(Ref(t.cdsRefNF, "NOTA_ID_REF").IsNull());
    t.cdsRefNF.Post();

    t.cdsRefECF.Append();
    Ref(t.cdsRefECF, "NUM_COO").SetAsString(QStringLiteral("321"));
    Ref(t.cdsRefECF, "MODELO").SetText(QStringLiteral("2d"));
    Ref(t.cdsRefECF, "NUM_ECF").SetAsInteger(4);
    EXPECT_EQ(Ref(t.cdsRefECF, "NOTA_ID_REF").AsInteger(), 7003);
    t.cdsRefECF.Post();
    // Each view shows its own kind of the one list.
    EXPECT_EQ(t.NotasRef().RecordCount(), 3);
    for (TClientDataSet* v : {&t.cdsRefNFE, &t.cdsRefNF, &t.cdsRefECF}) EXPECT_EQ(v->RecordCount(), 1);
    EXPECT_EQ(t.cdsRefNFP.RecordCount(), 0);
}

// Stored with the note: every kind in the order entered, numbered again from
// 1 without the gap a deleted reference left.
TEST_F(TReferenciasTest, ReferencesAreStoredInTheOrderEnteredWithoutGaps) {
    TfrmValidacaoTeste& t = Tela();
    t.Emitir = false;
    auto nova = [&](TClientDataSet& V, std::initializer_list<std::pair<const char*, QString>> Valores) {
        V.Append();
        for (const auto& [campo, valor] : Valores) Ref(V, campo).SetText(valor);
        V.Post();
    };
    nova(t.cdsRefNFE, {{"CHAVE_ACESSO", Chave(123)}});
    nova(t.cdsRefNF, {{"DOCUMENTO", QStringLiteral("999")}, {"SERIE", QStringLiteral("3")}});
    nova(t.cdsRefECF, {{"NUM_COO", QStringLiteral("321")}, {"MODELO", QStringLiteral("2d")}, {"NUM_ECF", "4"}});
    t.cdsRefNF.First();
    t.cdsRefNF.Delete();
    nova(t.cdsRefNFP, {{"DOCUMENTO", QStringLiteral("55")}, {"MODELO", QStringLiteral("04")},
                       {"CPF", QStringLiteral("12345678909")}, {"IE", QStringLiteral("ISENTO")}});
    QStringList memoria;
    for (t.NotasRef().First(); !t.NotasRef().Eof(); t.NotasRef().Next())
        memoria << t.NotasRef().FieldByName(QStringLiteral("REF_ID")).AsString();
    EXPECT_EQ(memoria.join(u','), QStringLiteral("1,3,4"));

    QdTeste::TCaixasRoteirizadas caixas;
    t.actEmitirExecute();
    const QList<fb::Row> refs = Consultar(QStringLiteral(
        "select r.ref_id, r.tipo, r.modelo, r.num_coo, r.num_ecf, r.nota_id_ref, r.cpf from notas_ref r "
        "where r.nota_id = (select max(id) from notas where acodcliente = 1) order by r.ref_id"));
    ASSERT_EQ(refs.size(), 3);
    const char* tipos[] = {"NFE", "ECF", "NFP"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(refs[i].value(0).toInt(), i + 1);
        EXPECT_EQ(refs[i].value(1).toString(), QLatin1String(tipos[i]));
    }
    EXPECT_EQ(refs[0].value(5).toInt(), 7001);
    EXPECT_EQ(refs[1].value(2).toString(), QStringLiteral("2D"));
    EXPECT_EQ(refs[1].value(3).toString(), QStringLiteral("321"));
    EXPECT_EQ(refs[1].value(4).toInt(), 4);
    EXPECT_EQ(refs[1].value(5).toInt(), 7003);
    EXPECT_TRUE(refs[2].value(5).isNull());
    EXPECT_EQ(refs[2].value(6).toString(), QStringLiteral("12345678909"));
    // A new note numbers its references from 1 again.
    Cabecalho();
    Item(1, Currency(10));
    t.cdsRefCTe.Append();
    EXPECT_EQ(Ref(t.cdsRefCTe, "REF_ID").AsInteger(), 1);
    t.cdsRefCTe.Cancel();
}

TEST_F(TReferenciasTest, ClearingTheReferencesEmptiesEveryView) {
    TfrmValidacaoTeste& t = Tela();
    t.cdsRefNFE.Append();
    Ref(t.cdsRefNFE, "CHAVE_ACESSO").SetAsString(Chave(123));
    t.cdsRefNFE.Post();
    t.cdsRefECF.Append();
    Ref(t.cdsRefECF, "NUM_COO").SetAsString(QStringLiteral("1"));
    t.LimparNotasRef();
    EXPECT_TRUE(t.NotasRef().IsEmpty());
    EXPECT_TRUE(t.cdsRefNFE.IsEmpty());
    EXPECT_EQ(t.cdsRefECF.State(), dsBrowse);
}

// F3: a note of either direction fills a model-1 reference; an outbound
// note's number and printer fill a coupon reference of model 2D.
TEST_F(TReferenciasTest, TheSearchesFillTheReferenceChosen) {
    TfrmValidacaoTeste& t = Tela();
    QdTeste::TModalRoteirizado modal;
    auto escolher = [](const char* Texto) {
        return [Texto](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            f.cboCampo->setCurrentIndex(0);
            emit f.cboCampo->activated(0);
            f.edtWhat->SetText(QLatin1String(Texto));
            f.btnPesquisar->Click();
            EXPECT_EQ(f.Query1.RecordCount(), 1);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        };
    };
    modal.Esperar(escolher("4567"));
    t.PesquisarRefNF();
    EXPECT_EQ(Ref(t.cdsRefNF, "DOCUMENTO").AsString(), QStringLiteral("4567"));
    EXPECT_EQ(Ref(t.cdsRefNF, "SERIE").AsString(), QStringLiteral("2"));
    EXPECT_EQ(Ref(t.cdsRefNF, "UF").AsString(), QStringLiteral("MG"));
    EXPECT_EQ(Ref(t.cdsRefNF, "AAMM").AsString(), QStringLiteral("2508"));
    EXPECT_EQ(Ref(t.cdsRefNF, "CNPJ").AsString(), QStringLiteral("11444777000161"));
    EXPECT_EQ(Ref(t.cdsRefNF, "NOTA_ID_REF").AsInteger(), 7002);
    t.cdsRefNF.Post();

    modal.Esperar(escolher("321"));
    t.PesquisarRefECF();
    EXPECT_EQ(Ref(t.cdsRefECF, "NUM_COO").AsString(), QStringLiteral("321"));
    EXPECT_EQ(Ref(t.cdsRefECF, "MODELO").AsString(), QStringLiteral("2D"));
    EXPECT_EQ(Ref(t.cdsRefECF, "NUM_ECF").AsInteger(), 4);
    EXPECT_EQ(Ref(t.cdsRefECF, "NOTA_ID_REF").AsInteger(), 7003);
}

// F3 on a CT-e reference's key runs the freight-bill search the program
// sets; the key chosen fills the reference; with none set it says so.
TEST_F(TReferenciasTest, F3OnACTeKeyRunsTheFreightBillSearch) {
    TfrmValidacaoTeste& t = Tela();
    const QString chave = MontarChaveAcesso(35, QStringLiteral("11222333000181"), 57, EncodeDate(2026, 11, 10), 1,
                                            4512, 0, 13572468);
    const auto anterior = ReferenciasNota::PesquisarConhecimentoTransp;
    auto restaurar = qScopeGuard([anterior] { ReferenciasNota::PesquisarConhecimentoTransp = anterior; });
    int pesquisas = 0;
    ReferenciasNota::PesquisarConhecimentoTransp = [&](IBundlePtr& Dados) {
        ++pesquisas;
        Dados = std::make_shared<TBundle>();
        Dados->SetString(QStringLiteral("chave_acesso"), chave);
        return true;
    };
    t.PesquisarRefCTe();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(Ref(t.cdsRefCTe, "CHAVE_ACESSO").AsString(), chave);
    t.cdsRefCTe.Cancel();
    ReferenciasNota::PesquisarConhecimentoTransp = nullptr;
    EXPECT_THROW(t.PesquisarRefCTe(), uQD_Classes::EValidationError);
}

// The tab, pictured when QD_FOTOS names a folder.
TEST_F(TReferenciasTest, TheReferencesTabIsPictured) {
    TfrmValidacaoTeste& t = Tela();
    t.cdsRefNF.Append();
    Ref(t.cdsRefNF, "DOCUMENTO").SetAsString(QStringLiteral("4567"));
    Ref(t.cdsRefNF, "SERIE").SetAsString(QStringLiteral("2"));
    Ref(t.cdsRefNF, "UF").SetAsString(QStringLiteral("MG"));
    Ref(t.cdsRefNF, "AAMM").SetAsString(QStringLiteral("2508"));
    Ref(t.cdsRefNF, "CNPJ").SetAsString(QStringLiteral("11444777000161"));
    t.cdsRefNF.Post();
    t.resize(1100, 650);
    t.PageControl1->setCurrentWidget(t.tsNotasRef);
    t.pgcNotasRef->setCurrentWidget(t.dbgRefNF);
    QCoreApplication::processEvents();
    FotografarWidget(t, QStringLiteral("emissao_referencias_nf"));
    EXPECT_EQ(t.pgcNotasRef->tabText(1), QStringLiteral("Nota Fiscal 1"));
}

}  // namespace tst_fmCustomEmiNotaFiscalReferencias_impl
