// The header's look-up lists (carriers, sectors, purpose, the plate's
// state), the standard texts of the observation memos and the item grid's
// manners: keys, colours, the refresh of the products' data, the rates'
// format and the focus shortcut of the order kind.
#include "TelaValidacaoTeste.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <fmDlgSelecionaDesc_Padrao.h>
#include <dmDesc_Padrao.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

namespace tst_fmCustomEmiNotaFiscalListas_impl {

class TListasTest : public TTelaValidacaoTeste {
protected:
    TListasTest() {
        const char* const fornecedores[] = {
            "(901, 'TRANSPORTES ZEBRA LTDA', 'T', '11222333000181', '1')",
            "(902, 'ALFA LOGISTICA LTDA', 'T', '33445566000186', '1')",
            "(903, 'DISTRIBUIDORA NAO TRANSPORTA', 'F', '45678901000175', '1')",
            "(904, 'TRANSPORTADORA DE OUTRA EMPRESA', 'T', '12345678000195', '2')"};
        for (const char* f : fornecedores)
            Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro, acgc, "
                                    "acodempresa) values ") +
                     QLatin1String(f));
        const char* const setores[] = {"(2, 'REMOTO', '1')", "(3, 'CONSIGNADO', '1')", "(5, 'DEPOSITO', '1')",
                                       "(4, 'VITRINE', '1')", "(1004, 'VITRINE F', '1')", "(6, 'OUTRA', '2')"};
        for (const char* s : setores)
            Executar(QStringLiteral("update or insert into setores_emp (id, nome, acodempresa) values ") +
                     QLatin1String(s) + QStringLiteral(" matching (id)"));
    }
    void SetUp() override { Tela(); }
    TField& Campo(const char* Nome) { return Tela().Dados().FieldByName(QLatin1String(Nome)); }
    static QStringList Lista(TDBLookupComboBox& Combo, const char* Coluna) {
        QStringList r;
        TDataSet* d = Combo.ListSource()->DataSet();
        for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName(QLatin1String(Coluna)).AsString();
        return r;
    }
};

// The company's carriers by name after an empty entry; the chosen one's CNPJ
// shows masked beside the list, and a new note goes back to the empty entry.
TEST_F(TListasTest, TheCarriersOfTheCompanyFollowAnEmptyEntry) {
    EXPECT_EQ(Lista(*Tela().dlcbTransportadora, "arazaosocial"),
              (QStringList{QString(), QStringLiteral("ALFA LOGISTICA LTDA"), QStringLiteral("TRANSPORTES ZEBRA LTDA")}));
    Campo("TRANSPORTADOR_ID").SetAsInteger(901);
    EXPECT_EQ(Tela().edtCnpjTransp->text(), QStringLiteral("11.222.333/0001-81"));
    Tela().CancelarAlteracoes();
    EXPECT_TRUE(Campo("TRANSPORTADOR_ID").IsNull());
    EXPECT_TRUE(Tela().edtCnpjTransp->text().trimmed().remove(QRegularExpression(QStringLiteral("[./-]"))).isEmpty())
        << Tela().edtCnpjTransp->text().toStdString();
}

// Sectors of the company below 1000 but 2 and 3, by id.
TEST_F(TListasTest, TheSectorsAreTheCompanysStoreSectors) {
    const QStringList ids = Lista(*Tela().dlcbSetores, "id");
    EXPECT_TRUE(ids.contains(QStringLiteral("4")) && ids.contains(QStringLiteral("5")));
    for (const char* fora : {"2", "3", "6", "1004"}) EXPECT_FALSE(ids.contains(QLatin1String(fora))) << fora;
    QList<int> numeros;
    for (const QString& i : ids) numeros << i.toInt();
    EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
}

// The purpose box offers the four purposes; a return opens the goods value
// for typing, the normal purpose closes it again.
TEST_F(TListasTest, ThePurposeBoxWritesItsCodeAndOpensTheGoodsValue) {
    TztDbValueCombobox& finalidade = *Tela().dvcbFinalidade;
    EXPECT_EQ(finalidade.Items(), (QStringList{QStringLiteral("Normal"), QStringLiteral("Complementar"),
                                               QStringLiteral("NF-e de Ajuste"), QString::fromUtf8("Devolução/Retorno")}));
    EXPECT_EQ(finalidade.currentText(), QStringLiteral("Normal"));
    auto escolher = [&](int Indice) {
        finalidade.setCurrentIndex(Indice);
        emit finalidade.activated(Indice);
        Tela().Dados().UpdateRecord();
    };
    escolher(3);
    EXPECT_EQ(Campo("FIN_NFE").AsString(), QStringLiteral("4"));
    EXPECT_FALSE(Tela().edtValorMerc->ReadOnly());
    escolher(0);
    EXPECT_EQ(Campo("FIN_NFE").AsString(), QStringLiteral("1"));
    EXPECT_TRUE(Tela().edtValorMerc->ReadOnly());
}

// The plate's state comes from the states' list.
TEST_F(TListasTest, ThePlatesStateIsChosenFromTheStates) {
    const QStringList ufs = Lista(*Tela().cbUF_PLACA, "auf");
    EXPECT_TRUE(ufs.contains(QStringLiteral("SP")));
    Campo("UF_PLACA").SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(Tela().cbUF_PLACA->KeyValue().toString(), QStringLiteral("SP"));
}

// F3 on either observation memo appends the picked standard texts of group
// "NF" to what the memo holds; the dialog's Cancel leaves it.
TEST_F(TListasTest, F3OnAnObservationMemoAppendsStandardTexts) {
    for (const char* t : {"MERCADORIA ENTREGUE", "SEM VALOR COMERCIAL"})
        Executar(QStringLiteral("insert into hist_padrao (categoria, descricao, acodempresa) values ('NF', :d, '1')"),
                 {{QStringLiteral("d"), QString::fromLatin1(t)}});
    Executar(QStringLiteral("insert into hist_padrao (categoria, descricao, acodempresa) values ('CP', 'DESPESA', '1')"));
    ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    const struct {
        const char* Campo;
        TDBMemo* Memo;
    } memos[] = {{"AOBSERVACAO", Tela().memObservacoes}, {"OBS_FISCO", Tela().memObsFisco}};
    for (const auto& m : memos) {
        SCOPED_TRACE(m.Campo);
        Campo(m.Campo).SetAsString(QStringLiteral("PEDIDO 14500\r\n\r\n"));
        QdTeste::TModalRoteirizado modal;
        QStringList listados;
        modal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgSelecionaDesc_Padrao&>(Form);
            TDataSet& ds = f.Desc_Padrao->GetDataSet();
            for (ds.First(); !ds.Eof(); ds.Next()) listados << ds.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            EXPECT_TRUE(ds.Locate(QStringLiteral("DESCRICAO"), QStringLiteral("SEM VALOR COMERCIAL")));
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        Tela().PageControl1->setCurrentWidget(Tela().tsObservacoes);
        m.Memo->setFocus();
        QTest::keyClick(m.Memo, Qt::Key_F3);
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_FALSE(listados.contains(QStringLiteral("DESPESA")));
        EXPECT_EQ(Campo(m.Campo).AsString(), QStringLiteral("PEDIDO 14500\r\nSEM VALOR COMERCIAL\r\n"));
    }
    Tela().resize(1100, 650);
    QCoreApplication::processEvents();
    FotografarWidget(Tela(), QStringLiteral("emissao_observacoes_textos"));
}

// The keys each item column takes: upper case where codes are letters,
// digits only for the fiscal codes, the reference's own set.
TEST_F(TListasTest, TheItemGridFiltersTheKeysByColumn) {
    const struct {
        const char* Coluna;
        QChar Tecla;
        int Digitos;
        QChar Esperada;  // null: refused
    } casos[] = {
        {"aunidade", u'u', 0, u'U'},     {"uf_consumo", u's', 0, u'S'},   {"acodbarras", u'x', 0, u'X'},
        {"num_fci", u'a', 0, u'A'},      {"aunidade", u'-', 0, u'-'},     {"areferencia", u'b', 0, u'B'},
        {"areferencia", u'@', 0, u'@'},  {"areferencia", u'#', 0, QChar()}, {"areferencia", u'\u00e7', 0, QChar()},
        {"acodproduto", u'a', 6, QChar()}, {"acodproduto", u'a', 0, u'A'}, {"acodproduto", u'7', 6, u'7'},
        {"cod_ncm", u'.', 0, QChar()},   {"cst", u'a', 0, QChar()},       {"cfop", u'5', 0, u'5'},
        {"cst_pis", u'\b', 0, u'\b'},     {"descr_servico", u'a', 0, u'a'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Coluna) + " " + QString(c.Tecla).toStdString());
        EXPECT_EQ(TfrmValidacaoTeste::FiltrarTeclaItem(QLatin1String(c.Coluna), c.Tecla, c.Digitos), c.Esperada);
    }
    // Typed into the grid's editors: the form filters each key by the column.
    Cabecalho();
    Item(1, Currency(10));
    ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    Tela().PageControl1->setCurrentWidget(Tela().tsItens);
    TDBGrid& grade = *Tela().dbgItems;
    for (const auto& [campo, digitado, editado] : {std::tuple{"cfop", "x6", "6"}, {"aunidade", "cx", "CX"}}) {
        SCOPED_TRACE(campo);
        int coluna = -1;
        for (int i = 0; i < grade.Model().columnCount(); ++i)
            if (grade.ColumnOf(i) && grade.ColumnOf(i)->FieldName() == QLatin1String(campo)) coluna = i;
        ASSERT_GE(coluna, 0);
        grade.setFocus();
        grade.setCurrentIndex(grade.Model().index(0, coluna));
        grade.edit(grade.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(digitado));
        EXPECT_EQ(editor->text(), QLatin1String(editado));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Red lines: no CST or CFOP, or a substitution on one side only (an import
// CFOP takes any CST).
TEST_F(TListasTest, ALineWhoseCSTAndCFOPDisagreeIsRed) {
    const struct {
        const char* CST;
        const char* CFOP;
        bool Vermelho;
    } casos[] = {
        {"000", "5102", false}, {"", "5102", true},     {"000", "", true},      {"060", "5102", true},
        {"060", "5405", false}, {"010", "3102", false}, {"000", "5405", true},  {"070", "6403", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.CST) + "/" + c.CFOP);
        EXPECT_EQ(TfrmValidacaoTeste::ItemComCorDeAlerta(QLatin1String(c.CST), QLatin1String(c.CFOP)), c.Vermelho);
    }
    Cabecalho();
    Item(1, Currency(10));
    EscreverItem(1, Currency(10));
    Tela().Itens().FieldByName(QStringLiteral("cst")).SetAsString(QStringLiteral("060"));
    Tela().Itens().Post();
    TDataSetModel& modelo = Tela().dbgItems->Model();
    // The colour the line's text is painted in: its own, else the grid's.
    const auto cor = [&](int Linha) {
        const QVariant propria = modelo.data(modelo.index(Linha, 0), Qt::ForegroundRole);
        return propria.isValid() ? propria.value<QColor>() : Tela().dbgItems->palette().color(QPalette::Text);
    };
    EXPECT_EQ(cor(0), QColor(Qt::black));
    EXPECT_EQ(cor(1), QColor(Qt::red));
}

// The refresh on the items tab takes each line's description, barcode and
// NCM from its product again; on another tab it does nothing.
TEST_F(TListasTest, TheRefreshTakesTheProductsDataAgain) {
    Cabecalho();
    Item(2, Currency(10));
    Item(3, Currency(10));
    Executar(QStringLiteral("update produtos set adescricao = 'PARAFUSO M6 INOX', acodbarras = '7891234567895', "
                            "class_fiscal = '73181600' where acodproduto = '0001'"));
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    Tela().actRefresh->Execute();
    TDataSet& itens = Tela().Itens();
    itens.First();
    EXPECT_EQ(itens.FieldByName(QStringLiteral("descr_servico")).AsString(), QStringLiteral("PARAFUSO M6 ZINCADO"));
    Tela().PageControl1->setCurrentWidget(Tela().tsItens);
    Tela().actRefresh->Execute();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        EXPECT_EQ(itens.FieldByName(QStringLiteral("descr_servico")).AsString(), QStringLiteral("PARAFUSO M6 INOX"));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("acodbarras")).AsString(), QStringLiteral("7891234567895"));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("cod_ncm")).AsString(), QStringLiteral("73181600"));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("0001"));
    }
    EXPECT_EQ(itens.RecordCount(), 2);
}

// A loaded order's discount of a third shows with two decimals.
TEST_F(TListasTest, TheDiscountRateShowsTwoDecimals) {
    Cabecalho();
    EscreverItem(1, Currency(30));
    Tela().Itens().FieldByName(QStringLiteral("npercdesc")).SetAsFloat(10.0 / 3);
    EXPECT_EQ(Tela().Itens().FieldByName(QStringLiteral("npercdesc")).DisplayText(), QStringLiteral("3,33"));
}

// Alt+P goes to the order kind, as its label says.
TEST_F(TListasTest, AltPGoesToTheOrderKind) {
    ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    Tela().edtCFOP->setFocus();
    Tela().actSetFocusPedidos->Execute();
    EXPECT_EQ(QApplication::focusWidget(), Tela().cboTipoPedido);
    EXPECT_EQ(Tela().actSetFocusPedidos->shortcut(), QKeySequence(Qt::ALT | Qt::Key_P));
}

// The general tab with its lists filled, pictured.
TEST_F(TListasTest, TheGeneralTabIsPictured) {
    Cabecalho();
    Campo("TRANSPORTADOR_ID").SetAsInteger(902);
    Campo("PLACA").SetAsString(QStringLiteral("ABC1D23"));
    Campo("UF_PLACA").SetAsString(QStringLiteral("SP"));
    Campo("SETOR_ID").SetAsInteger(5);
    Tela().resize(1100, 720);
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    QCoreApplication::processEvents();
    FotografarWidget(Tela(), QStringLiteral("emissao_geral_transporte"));
    EXPECT_EQ(Tela().dlcbSetores->currentText(), QStringLiteral("DEPOSITO"));
    EXPECT_EQ(Tela().dlcbTransportadora->currentText(), QStringLiteral("ALFA LOGISTICA LTDA"));
}

}  // namespace tst_fmCustomEmiNotaFiscalListas_impl

namespace tst_fmCustomEmiNotaFiscalListas_impl {

// The unit column offers the product's units: after the product is typed,
// and on a purchase note on every line the grid moves to.
TEST_F(TListasTest, TheUnitColumnOffersTheProductsUnits) {
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, nprecovenda) "
                            "values ('1', '0002', 'ARRUELA', 'UN', 2)"));
    const char* const unidades[] = {"(901, '0001', 'CX', 12)", "(902, '0001', 'PC', 1)", "(903, '0002', 'KG', 1)"};
    for (const char* u : unidades)
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values ") +
                 QLatin1String(u));
    TColumn* coluna = nullptr;
    for (int i = 0; i < Tela().dbgItems->Columns().Count(); ++i)
        if (Tela().dbgItems->Columns()[i].FieldName() == QStringLiteral("aunidade")) coluna = &Tela().dbgItems->Columns()[i];
    ASSERT_TRUE(coluna);
    Cabecalho();
    Item(1, Currency(10));
    EXPECT_EQ(coluna->PickList(), (QStringList{QStringLiteral("CX"), QStringLiteral("PC")}));
    EscreverItem(1, Currency(10));
    Tela().Itens().FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0002"));
    Tela().Itens().Post();
    EXPECT_EQ(coluna->PickList(), QStringList{QStringLiteral("KG")});

    Tela().Itens().First();  // a sale: the list stays the last product's
    EXPECT_EQ(coluna->PickList(), QStringList{QStringLiteral("KG")});
    Campo("ATIPO").SetAsString(QStringLiteral("02"));
    Tela().Itens().Last();
    Tela().Itens().First();
    EXPECT_EQ(coluna->PickList(), (QStringList{QStringLiteral("CX"), QStringLiteral("PC")}));
}

}  // namespace tst_fmCustomEmiNotaFiscalListas_impl
