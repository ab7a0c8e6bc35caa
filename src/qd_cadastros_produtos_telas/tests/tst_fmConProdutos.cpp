// The product query screen on a small catalogue: the filters' conditions
// and what they find, the stock value read as a number, ordering and
// colours, the layout file, the price readjustment all or nothing, the
// rights of its actions and the listings fed with the search's values.
#include "BancoCadastrosProdutos.h"

#include <fmConProdutos.h>
#include <fmDlgGetPeriodo.h>
#include <fmDlgReajustePrecos.h>
#include <uConsultaProdutos.h>
#include <uCriteriosConProdutos.h>
#include <uImpressoraRaw.h>
#include <uSincProdutos.h>
#include <uGradeConsulta.h>

#include <CustomEdit.h>
#include <dmConfig.h>
#include <uEventos.h>
#include <DataSetModel.h>
#include <frPeriodo.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tst_fmConProdutos_impl {

class TConProdutosTest : public TBancoCadastrosProdutos {
protected:
    TConProdutosTest() {
        Parametro(QStringLiteral("dias_limite_venda_prod_desat = 30"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (2, 'TINTAS')"));
        NovoFornecedor(10, QStringLiteral("FORNECEDOR DEZ DIAS"), {{QStringLiteral("dias_atualizacao_precos"), 10}});
        NovoFornecedor(20, QStringLiteral("FORNECEDOR SEM PRAZO"), {{QStringLiteral("dias_atualizacao_precos"), 0}});
        // Every product has a barcode: the product object fills an empty one on save, which a user
        // without the identity right may not change.
        const auto Data = [](int Dia, int Hora, int Minuto) {
            return QDateTime(QDate(2026, 3, Dia), QTime(Hora, Minuto));
        };
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890001")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MARTELO")},
                                             {QStringLiteral("aclasse"), 1},
                                             {QStringLiteral("icodforn"), 10},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("A1-02")},
                                             {QStringLiteral("nprecovenda"), 9.99},
                                             {QStringLiteral("nprecovendaliq"), 9.50},
                                             {QStringLiteral("linativo"), QStringLiteral("F")},
                                             {QStringLiteral("dcadastro"), Data(10, 23, 30)}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("7890002")},
                                             {QStringLiteral("adescricao"), QStringLiteral("TINTA BRANCA")},
                                             {QStringLiteral("aclasse"), 2},
                                             {QStringLiteral("icodforn"), 20},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("B%7")},
                                             {QStringLiteral("nprecovenda"), 100},
                                             {QStringLiteral("linativo"), QStringLiteral("F")},
                                             {QStringLiteral("dcadastro"), Data(9, 8, 0)}});
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("acodbarras"), QStringLiteral("7890003")},
                                             {QStringLiteral("adescricao"), QStringLiteral("SERROTE VELHO")},
                                             {QStringLiteral("aclasse"), 1},
                                             {QStringLiteral("linativo"), QStringLiteral("T")}});
        NovoProduto(QStringLiteral("0004"), {{QStringLiteral("acodbarras"), QStringLiteral("7890004")},
                                             {QStringLiteral("adescricao"), QStringLiteral("TINTA VELHA")},
                                             {QStringLiteral("aclasse"), 2},
                                             {QStringLiteral("linativo"), QStringLiteral("T")}});
        NovoProduto(QStringLiteral("0005"), {{QStringLiteral("acodbarras"), QStringLiteral("7890005")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PREGO")},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("XA1")},
                                             {QStringLiteral("nprecovenda"), 0.5},
                                             {QStringLiteral("linativo"), QStringLiteral("F")},
                                             {QStringLiteral("dcadastro"), Data(11, 0, 0)}},
                    {1, 2});
        DefinirEstoque(QStringLiteral("0001"), 1, 5);
        DefinirEstoque(QStringLiteral("0002"), 1, -1);
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 7 where acodproduto = '0005' and setor_id = 2"));
        // The engine's clock, not the test's: fifteen days since the last price change.
        Executar(QStringLiteral("update produtos set dult_atlz_preco = current_date - 15 where acodproduto in ('0001', "
                                "'0002')"));
        // A price change writes an audit event.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
        FPastaAnterior = QDir::currentPath();
        QDir::setCurrent(Pasta.Caminho());
    }
    ~TConProdutosTest() override {
        Form.reset();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
        QDir::setCurrent(FPastaAnterior);
    }

    TfrmConProdutos& Abrir() {
        Form.reset(TForm::Create<TfrmConProdutos>());
        return *Form;
    }
    // The product codes of the result, in its order.
    QStringList Codigos() {
        QStringList r;
        TClientDataSet& d = Form->cdsDados;
        for (d.First(); !d.Eof(); d.Next()) r << d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        r.sort();
        return r;
    }
    QString Valor(const QString& Sql) {
        IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0].AsString().trimmed();
    }

    // The period dialog answered with March 2026.
    static int MarcoDe2026(TForm& Form) {
        auto& d = static_cast<TfrmDlgGetPeriodo&>(Form);
        d.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 3, 1)));
        d.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 3, 31)));
        return int(mrOk);
    }

    std::unique_ptr<TfrmConProdutos> Form;
    QString FPastaAnterior;
};

}  // namespace tst_fmConProdutos_impl

using namespace tst_fmConProdutos_impl;

TEST_F(TConProdutosTest, EachFilterBuildsItsConditionAndFindsItsRows) {
    const struct {
        const char* Caso;
        std::function<void(TfrmConProdutos&)> Marcar;
        const char* Filtro;
        QStringList Codigos;
    } casos[] = {
        {"nada marcado", [](TfrmConProdutos&) {}, "where (p.linativo = 'F')", {"0001", "0002", "0005"}},
        {"inativos com grupo: o grupo não conta",
         [](TfrmConProdutos& f) {
             f.chkInativos->setChecked(true);
             f.chkClasse->setChecked(true);
             f.edtClasse->SetText(QStringLiteral("001"));
         },
         "where (p.linativo = 'T')",
         {"0003", "0004"}},
        {"grupo",
         [](TfrmConProdutos& f) {
             f.chkClasse->setChecked(true);
             f.edtClasse->SetText(QStringLiteral("002"));
         },
         "where (p.aclasse = :classe) AND (p.linativo = 'F')",
         {"0002"}},
        {"localização sem % acha em qualquer parte",
         [](TfrmConProdutos& f) {
             f.chkLocalizacao->setChecked(true);
             f.edtLocalizacao->SetText(QStringLiteral("A1"));
         },
         "where (p.alocalizacao like :localizacao) AND (p.linativo = 'F')",
         {"0001", "0005"}},
        {"localização com % é comparada inteira",
         [](TfrmConProdutos& f) {
             f.chkLocalizacao->setChecked(true);
             f.edtLocalizacao->SetText(QStringLiteral("B%7"));
         },
         "where (p.alocalizacao = :localizacao) AND (p.linativo = 'F')",
         {"0002"}},
        {"preço desatualizado: 10 dias do fornecedor vencem os 30 da empresa",
         [](TfrmConProdutos& f) { f.chkPrecoDesatualizado->setChecked(true); },
         "where ((current_date - cast(p.dult_atlz_preco as date)) > (case when fn.dias_atualizacao_precos > 0 then "
         "fn.dias_atualizacao_precos else cast(:dias_limite as integer) end)) AND (p.linativo = 'F')",
         {"0001"}},
        {"data = é o dia inteiro",
         [](TfrmConProdutos& f) {
             f.chkData->setChecked(true);
             f.cboData->setCurrentIndex(3);  // Cadastro
             f.cboComparaData->setCurrentIndex(0);
             f.dtpDataIni->setDate(QDate(2026, 3, 10));
         },
         "where (p.linativo = 'F') AND (p.dcadastro between :data_ini and :data_fim)",
         {"0001"}},
        {"data <> exclui exatamente o dia",
         [](TfrmConProdutos& f) {
             f.chkData->setChecked(true);
             f.cboData->setCurrentIndex(3);
             f.cboComparaData->setCurrentIndex(5);
             f.dtpDataIni->setDate(QDate(2026, 3, 10));
         },
         "where (p.linativo = 'F') AND ((p.dcadastro < :data_ini) or (p.dcadastro > :data_fim))",
         {"0002", "0005"}},
        {"quantidade em estoque maior que o número digitado",
         [](TfrmConProdutos& f) {
             f.chkEstoque->setChecked(true);
             f.cboEstoque->setCurrentIndex(EstoqueQuantidade);
             f.cboComparacao->setCurrentIndex(1);
             f.edtEstoque1->SetText(QStringLiteral("0,5"));
         },
         "where (p.linativo = 'F') AND (p.nestoqatual > :estoque1)",
         {"0001"}},
        {"preço entre dois valores",
         [](TfrmConProdutos& f) {
             f.chkPreco->setChecked(true);
             f.cboComparaPreco->setCurrentIndex(OperadorEntre);
             f.edtPreco1->SetAsFloat(0.5);
             f.edtPreco2->SetAsFloat(9.99);
         },
         "where (p.linativo = 'F') AND (p.nprecovenda between :preco1 and :preco2)",
         {"0001", "0005"}},
        {"texto: o começo da descrição",
         [](TfrmConProdutos& f) {
             f.cboCampo->setCurrentIndex(1);
             f.edtProcura->SetText(QStringLiteral("tinta"));
         },
         "where (p.adescricao like :procura) AND (p.linativo = 'F')",
         {"0002"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TfrmConProdutos& f = Abrir();
        c.Marcar(f);
        f.btnPesquisarClick();
        EXPECT_EQ(f.Filtro().simplified(), QString::fromUtf8(c.Filtro));
        EXPECT_EQ(Codigos(), c.Codigos);
    }
}

TEST_F(TConProdutosTest, StockQuantityThatIsNoNumberIsRefusedInPortugueseAndTheResultStays) {
    TfrmConProdutos& f = Abrir();
    f.btnPesquisarClick();
    ASSERT_EQ(Codigos().size(), 3);
    f.chkEstoque->setChecked(true);
    f.cboEstoque->setCurrentIndex(EstoqueQuantidade);
    f.cboComparacao->setCurrentIndex(0);
    // What used to reach the database as a quoted literal.
    f.edtEstoque1->SetText(QStringLiteral("1' or '1'='1"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f.btnPesquisarClick(); }),
              QStringLiteral("Quantidade inválida em \"Estoque\": \"1' or '1'='1\" não é um número."));
    EXPECT_EQ(Codigos().size(), 3);
    EXPECT_EQ(f.Filtro(), QStringLiteral("where (p.linativo = 'F')"));
}

TEST_F(TConProdutosTest, TitleClicksReorderTheLastSearchKeepingItsValues) {
    TfrmConProdutos& f = Abrir();
    f.chkLocalizacao->setChecked(true);
    f.edtLocalizacao->SetText(QStringLiteral("A1"));
    f.btnPesquisarClick();
    TColumn* descricao = nullptr;
    for (int i = 0; i < f.dbgResultados->Columns().Count(); ++i)
        if (f.dbgResultados->Columns()[i].FieldName() == QStringLiteral("ADESCRICAO"))
            descricao = &f.dbgResultados->Columns()[i];
    ASSERT_TRUE(descricao);
    f.dbgResultadosTitleClick(*descricao);
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("MARTELO"));
    f.dbgResultadosTitleClick(*descricao);
    EXPECT_EQ(f.OrdemAtual, QStringLiteral("p.adescricao desc"));
    f.cdsDados.First();
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("PREGO"));
    EXPECT_EQ(f.cdsDados.RecordCount(), 2);
}

TEST_F(TConProdutosTest, SectorGridShowsTheCurrentProductsStockPerSector) {
    TfrmConProdutos& f = Abrir();
    f.btnPesquisarClick();
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0005"), {}));
    EXPECT_EQ(f.cdsSetores.FieldByName(QStringLiteral("LOJA")).AsString(), QStringLiteral("0"));
    EXPECT_EQ(f.cdsSetores.FieldByName(QStringLiteral("DEPOSITO")).AsString(), QStringLiteral("7"));
    // No row in the sector: an empty cell, not a zero.
    EXPECT_TRUE(f.cdsSetores.FieldByName(QStringLiteral("VITRINE")).IsNull());
    // Packing-slip sectors (1000 on) only when the company issues them.
    EXPECT_FALSE(f.cdsSetores.FindField(QStringLiteral("TRANSITO")));
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0001"), {}));
    EXPECT_EQ(f.cdsSetores.FieldByName(QStringLiteral("LOJA")).AsString(), QStringLiteral("5"));
    EXPECT_TRUE(f.cdsSetores.FieldByName(QStringLiteral("DEPOSITO")).IsNull());
    f.chkAtivarLegenda->setChecked(true);
    f.resize(1200, 700);
    FotografarWidget(f, QStringLiteral("fmConProdutos"));
}

// The sector grid's own menu changes its font, which becomes the screens'
// grid font, saved; "Restaurar Padrão" asks before going back to Tahoma 8.
TEST_F(TConProdutosTest, TheSectorGridsMenuChangesAndRestoresTheGridFont) {
    struct TTela : TfrmConProdutos {
        std::optional<QFont> Escolhida;
        bool EscolherFonte(QFont& Fonte) override {
            if (!Escolhida) return false;
            Fonte = *Escolhida;
            return true;
        }
    };
    std::unique_ptr<TTela> f(TForm::Create<TTela>());
    const auto acao = [&](const char* Nome) { return f->popSetores->findChild<QAction*>(QLatin1String(Nome)); };
    ASSERT_NE(acao("MenuItem26"), nullptr);
    EXPECT_EQ(acao("MenuItem26")->text(), QStringLiteral("Alterar Fonte"));
    EXPECT_EQ(acao("MenuItem27")->text(), QString::fromUtf8("Restaurar Padrão"));
    EXPECT_EQ(f->dbgSetores->contextMenuPolicy(), Qt::CustomContextMenu);

    const QString antes = f->dbgSetores->font().family();
    acao("MenuItem26")->trigger();  // the chooser cancelled: nothing changes
    EXPECT_EQ(f->dbgSetores->font().family(), antes);
    f->Escolhida = QFont(QStringLiteral("Verdana"), 11);
    acao("MenuItem26")->trigger();
    EXPECT_EQ(f->dbgSetores->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(GridFontStyle().Nome, QStringLiteral("Verdana"));
    EXPECT_EQ(GetLocalConfig().LerString(QStringLiteral("GridFontStyle.NomeFonte"), {}), QStringLiteral("Verdana"));

    Caixas.Responder(IDNO);
    acao("MenuItem27")->trigger();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Restaurar Padrões"));
    EXPECT_EQ(GridFontStyle().Nome, QStringLiteral("Verdana"));
    Caixas.Responder(IDYES);
    acao("MenuItem27")->trigger();
    EXPECT_EQ(GridFontStyle().Nome, QStringLiteral("Tahoma"));
    EXPECT_EQ(GetLocalConfig().LerString(QStringLiteral("GridFontStyle.NomeFonte"), {}), QStringLiteral("Tahoma"));
}

TEST_F(TConProdutosTest, LayoutFileWithAnOldColumnIsIgnoredAndAGoodOneRestored) {
    {
        TfrmConProdutos& f = Abrir();
        f.btnPesquisarClick();
        TColumns& c = f.dbgResultados->Columns();
        c[0].SetWidth(140);
        c[2].SetVisible(false);
        Form.reset();  // written on destruction
    }
    ASSERT_TRUE(QFile::exists(TfrmConProdutos::ArquivoColunas()));
    {
        TfrmConProdutos& f = Abrir();
        TColumns& c = f.dbgResultados->Columns();
        EXPECT_EQ(c[0].Width(), 140);
        EXPECT_FALSE(c[2].Visible());
        Form.reset();
    }
    QFile arquivo(TfrmConProdutos::ArquivoColunas());
    ASSERT_TRUE(arquivo.open(QIODevice::Append));
    arquivo.write("\r\n[Coluna99]\r\nFieldName=DESC_CST_ICMS\r\nWidth=40\r\nVisible=1\r\n");
    arquivo.close();
    TfrmConProdutos& f = Abrir();
    TColumns& c = f.dbgResultados->Columns();
    EXPECT_EQ(c[0].Width(), 68);
    EXPECT_TRUE(c[2].Visible());
}

TEST_F(TConProdutosTest, BulkReadjustmentChangesEveryRowOrNone) {
    ReajustarPrecosProdutos({QStringLiteral("0001"), QStringLiteral("0005")}, 10, true, 2);
    EXPECT_EQ(Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")),
              QStringLiteral("10,99"));
    EXPECT_EQ(Valor(QStringLiteral("select nprecovendaliq from produtos where acodproduto = '0001'")),
              QStringLiteral("10,45"));
    EXPECT_EQ(Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0005'")),
              QStringLiteral("0,55"));
    // A row that fails undoes the rows changed before it.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([] {
                  ReajustarPrecosProdutos({QStringLiteral("0001"), QStringLiteral("9999"), QStringLiteral("0005")}, 10,
                                          true, 2);
              }),
              QStringLiteral("Produto não encontrado: 9999"));
    EXPECT_EQ(Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")),
              QStringLiteral("10,99"));
}

TEST_F(TConProdutosTest, ReadjustmentFromTheScreenChangesTheWholeResultAndReopensIt) {
    Permitir("REAJUSTEPRECOS");
    TfrmConProdutos& f = Abrir();
    EXPECT_TRUE(f.hypReajustePrecos->isEnabled());
    f.chkClasse->setChecked(true);
    f.edtClasse->SetText(QStringLiteral("1"));
    f.btnPesquisarClick();
    ASSERT_EQ(Codigos(), QStringList{QStringLiteral("0001")});
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = static_cast<TfrmDlgReajustePrecos&>(Form);
        d.edtPercentual->SetAsFloat(10);
        d.edtDecimais->setValue(2);
        return int(mrOk);
    });
    f.hypReajustePrecosClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação Realizada com sucesso!"));
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency(), Currency(10.99));
    // Outside the result nothing moved.
    EXPECT_EQ(Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0002'")),
              QStringLiteral("100"));
}

TEST_F(TConProdutosTest, ActionsThatNeedARightRefuseWithoutIt) {
    TfrmConProdutos& f = Abrir();
    f.btnPesquisarClick();
    EXPECT_FALSE(f.hypReajustePrecos->isEnabled());
    const struct {
        const char* Acao;
        std::function<void()> Executar;
    } acoes[] = {
        {"reajuste", [&] { f.hypReajustePrecosClick(); }},
        {"sincronizar", [&] { f.mnuSincProdutosClick(); }},
        {"exportar", [&] { f.mnuExportarProdutosClick(); }},
        {"auditoria", [&] { f.actAuditoriaExecute(); }},
    };
    for (const auto& a : acoes)
        EXPECT_EQ(Erro<ESecurityError>(a.Executar), QStringLiteral("Acesso negado")) << a.Acao;
    EXPECT_EQ(Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")),
              QStringLiteral("9,99"));
}

TEST_F(TConProdutosTest, ListingsReceiveTheSearchsConditionsWithTheirValues) {
    TfrmConProdutos& f = Abrir();
    f.chkLocalizacao->setChecked(true);
    f.edtLocalizacao->SetText(QStringLiteral("A1"));
    f.btnPesquisarClick();
    const QStringList tabela = Previstos([&] { f.mnuTabelaPrecoClick(0); });
    ASSERT_EQ(tabela.size(), 1);
    EXPECT_TRUE(tabela[0].contains(QStringLiteral("MARTELO"))) << tabela[0].toStdString();
    EXPECT_TRUE(tabela[0].contains(QStringLiteral("PREGO")));
    EXPECT_FALSE(tabela[0].contains(QStringLiteral("TINTA")));
    const QStringList analitico = Previstos([&] { f.mnuEstoqueClasseAnaliticoClick(); });
    ASSERT_EQ(analitico.size(), 1);
    EXPECT_TRUE(analitico[0].contains(QStringLiteral("MARTELO"))) << analitico[0].toStdString();
    EXPECT_FALSE(analitico[0].contains(QStringLiteral("TINTA")));

    // The outdated-price condition names the supplier's alias: the price list by group has it too.
    f.chkLocalizacao->setChecked(false);
    f.chkPrecoDesatualizado->setChecked(true);
    f.btnPesquisarClick();
    const QStringList porClasse = Previstos([&] { f.PrecoPorClasseClick(); });
    ASSERT_EQ(porClasse.size(), 1);
    EXPECT_TRUE(porClasse[0].contains(QStringLiteral("LISTA DE PREÇOS")));
    EXPECT_TRUE(porClasse[0].contains(QStringLiteral("MARTELO"))) << porClasse[0].toStdString();
    EXPECT_FALSE(porClasse[0].contains(QStringLiteral("TINTA")));
}

TEST_F(TConProdutosTest, OutdatedPriceAlertOpensTheScreenOnTheProductsWithStock) {
    Form.reset(TfrmConProdutos::AbrirPrecosDesatualizados(false, 0));
    EXPECT_TRUE(Form->chkPrecoDesatualizado->isChecked());
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("0001")});
    // Customer 4: by the date of the last price change.
    Form.reset(TfrmConProdutos::AbrirPrecosDesatualizados(true, Date() + 3650));
    EXPECT_TRUE(Form->chkData->isChecked());
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("0001")});
}

namespace tst_fmConProdutos_impl {

// A data packet with the rows given as attribute lists, one ROW per line from line 3.
QByteArray Pacote(std::initializer_list<const char*> Linhas) {
    QByteArray x = "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA/><ROWDATA>\n";
    for (const char* l : Linhas) x += QByteArray("<ROW ") + l + "/>\n";
    return x + "</ROWDATA></DATAPACKET>\n";
}

const char* const LinhaCompleta =
    "ACODPRODUTO=\"%1\" ADESCRICAO=\"%2\" AUNIDADE=\"UN\" APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" "
    "LBALANCO=\"F\" NPRECOVENDA=\"%3\" ACODBARRAS=\"789%1\" LINATIVO=\"F\" ACLASSE=\"2\" ICODFORN=\"20\" "
    "NESTOQATUAL=\"999\" NESTOQUEMIN=\"50\" DULTIMACOMPRA=\"20200101\"";

}  // namespace tst_fmConProdutos_impl

TEST_F(TConProdutosTest, SyncWritesTheCurrentCompanysRowsOnlyAndSkipsABadRow) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial) values ('2', 'FILIAL')"));
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("MARTELO DA FILIAL")}});
    const QString arquivo = Pasta.Arquivo(QStringLiteral("produtos.xml"));
    QdTeste::GravarArquivo(arquivo, Pacote({QString::fromLatin1(LinhaCompleta)
                                                .arg(QStringLiteral("0001"), QStringLiteral("MARTELO NOVO"),
                                                     QStringLiteral("11.9"))
                                                .toLatin1()
                                                .constData(),
                                            "ACODPRODUTO=\"0200\" ADESCRICAO=\"X\" NPRECOVENDA=\"abc\"",
                                            QString::fromLatin1(LinhaCompleta)
                                                .arg(QStringLiteral("0300"), QStringLiteral("PARAFUSO"),
                                                     QStringLiteral("0.35"))
                                                .toLatin1()
                                                .constData()}));
    EXPECT_EQ(Erro<ESecurityError>([&] { SincronizarProdutos(arquivo); }), QStringLiteral("Acesso negado"));
    Permitir("SINC_PROD");
    const TResultadoSinc r = SincronizarProdutos(arquivo);
    EXPECT_EQ(r.Processados, 2);
    EXPECT_EQ(r.Erros, QStringList{QStringLiteral("Linha 4, campo APOSICAOALIQUOTA: valor obrigatório ausente")});
    const auto Coluna = [this](const char* Coluna, const char* Codigo, const char* Empresa = "1") {
        return Valor(QStringLiteral("select %1 from produtos where acodproduto = '%2' and acodempresa = '%3'")
                         .arg(QLatin1String(Coluna), QLatin1String(Codigo), QLatin1String(Empresa)));
    };
    EXPECT_EQ(Coluna("adescricao", "0001"), QStringLiteral("MARTELO NOVO"));
    EXPECT_EQ(Coluna("nprecovenda", "0001"), QStringLiteral("11,9"));
    // Stock, limits, group, supplier and purchase dates are not the file's to change.
    EXPECT_EQ(Coluna("nestoqatual", "0001"), QStringLiteral("5"));
    EXPECT_EQ(Coluna("aclasse", "0001"), QStringLiteral("1"));
    EXPECT_EQ(Coluna("icodforn", "0001"), QStringLiteral("10"));
    EXPECT_EQ(Coluna("adescricao", "0001", "2"), QStringLiteral("MARTELO DA FILIAL"));
    EXPECT_EQ(Coluna("adescricao", "0300"), QStringLiteral("PARAFUSO"));
    EXPECT_EQ(Coluna("nprecovenda", "0300"), QStringLiteral("0,35"));
    EXPECT_EQ(Coluna("coalesce(aclasse, 0)", "0300"), QStringLiteral("0"));
    EXPECT_EQ(Coluna("count(*)", "0200"), QStringLiteral("0"));
}

TEST_F(TConProdutosTest, SyncFromTheScreenReportsWhatItDidAndACancelledChoice) {
    Permitir("SINC_PROD");
    struct TTela : TfrmConProdutos {
        QString Arquivo;
        QString EscolherArquivoSinc() override { return Arquivo; }
    };
    std::unique_ptr<TTela> f(TForm::Create<TTela>());
    f->mnuSincProdutosClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há registros para sincronizar"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Sincronizar Produtos"));
    f->Arquivo = Pasta.Arquivo(QStringLiteral("p.xml"));
    QdTeste::GravarArquivo(f->Arquivo, Pacote({"ACODPRODUTO=\"0001\" ADESCRICAO=\"X\" AUNIDADE=\"UN\" "
                                               "APOSICAOALIQUOTA=\"00\" NFATORREDUCAO=\"1\" LBALANCO=\"F\" "
                                               "NPRECOVENDA=\"1,5\""}));
    f->mnuSincProdutosClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produtos processados: 0\r\n\r\nLinhas não sincronizadas:\r\n"
                                                    "Linha 3, campo NPRECOVENDA: \"1,5\" não é um número"));
}

TEST_F(TConProdutosTest, DotMatrixLabelsPrintOnlyTheSelectedRows) {
    TCapturaImpressao captura;
    TfrmConProdutos& f = Abrir();
    f.btnPesquisarClick();
    f.mnuEtiquetasMatricialClick();
    EXPECT_TRUE(captura.Jobs().isEmpty());
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0005"), {}));
    f.dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    f.mnuEtiquetasMatricialClick();
    ASSERT_EQ(captura.Jobs().size(), 1);
    const QByteArray job = captura.Jobs()[0].Data;
    EXPECT_TRUE(job.contains("CODIGO: 0005\r\nPREGO\r\n")) << job.toStdString();
    EXPECT_FALSE(job.contains("0001"));
}

TEST_F(TConProdutosTest, ProductListPrintsTheVisibleColumnsOfTheResultUnderTheTitleAsked) {
    TfrmConProdutos& f = Abrir();
    f.chkClasse->setChecked(true);
    f.edtClasse->SetText(QStringLiteral("1"));
    f.btnPesquisarClick();
    TColumns& colunas = f.dbgResultados->Columns();
    for (int i = 0; i < colunas.Count(); ++i)
        colunas[i].SetVisible(colunas[i].FieldName() == QStringLiteral("ACODPRODUTO") ||
                              colunas[i].FieldName() == QStringLiteral("ADESCRICAO") ||
                              colunas[i].FieldName() == QStringLiteral("NPRECOVENDA"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto* titulo = Form.findChild<TztEdit*>(QStringLiteral("edtValor"));
        EXPECT_EQ(titulo->Text(), QStringLiteral("Lista de Produtos"));
        titulo->SetText(QStringLiteral("FERRAMENTAS EM LINHA"));
        return int(mrOk);
    });
    const QStringList textos = Previstos([&] { f.actImprimirExecute(); });
    ASSERT_EQ(textos.size(), 1);
    const QString t = textos[0].simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("FERRAMENTAS EM LINHA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("0001 MARTELO 9,99"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("TINTA")));
    EXPECT_FALSE(t.contains(QStringLiteral("Referência")));
}

// Only a supervisor sees the recalculation; the two questions decide whether it runs and whether a price
// may fall; a product that cannot be priced undoes the rows already recomputed.
TEST_F(TConProdutosTest, SupervisorsRecalculationRecomputesTheWholeResultOrNothing) {
    EXPECT_FALSE(Abrir().mnuCalcPreco->isVisible());
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 7"));
    Logar(7);
    Parametro(QStringLiteral("npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, ncustofixo = 0, nperdas = 0"));
    // Cost 70 over the divisor 100 - 30: a price of 100, under today's 120; cost 7 gives 10.
    Executar(QStringLiteral("update produtos set nprecocompra = 70, nicmsvenda = 0, nlucro = 30, nlucro2 = 20, "
                            "noutros = 0, nprecovenda = 120 where acodproduto = '0001'"));
    Executar(QStringLiteral("update produtos set nprecocompra = 7, nicmsvenda = 0, nlucro = 30, nlucro2 = 20, "
                            "noutros = 0 where acodproduto = '0005'"));
    TfrmConProdutos& f = Abrir();
    EXPECT_TRUE(f.mnuCalcPreco->isVisible());
    f.chkLocalizacao->setChecked(true);
    f.edtLocalizacao->SetText(QStringLiteral("A1"));
    f.btnPesquisarClick();
    ASSERT_EQ(Codigos(), (QStringList{QStringLiteral("0001"), QStringLiteral("0005")}));
    const auto precos = [this] {
        return Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")) + u'|' +
               Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0005'"));
    };
    const struct {
        const char* Caso;
        std::vector<int> Respostas;
        const char* Precos;
    } casos[] = {
        {"declined", {IDNO}, "120|0,5"},
        {"prices only rise", {IDYES, IDNO}, "120|10"},
        {"forced", {IDYES, IDYES}, "100|10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        for (int r : c.Respostas) Caixas.Responder(r);
        f.mnuCalcPrecoClick();
        EXPECT_EQ(precos(), QLatin1String(c.Precos));
    }
    EXPECT_EQ(Caixas.Caixas()[0].Texto, QStringLiteral("Quer realmente calcular o preço dos produtos da pesquisa? "));
    EXPECT_EQ(Caixas.Caixas()[2].Texto, QStringLiteral("Deseja calcular o preço dos produtos que o preço de compra\r"
                                                      "foi menor do que o preço atual do produto? "));

    // The second product cannot be priced: the first one's new price goes back too.
    Executar(QStringLiteral("update produtos set nprecovenda = 120 where acodproduto = '0001'"));
    Executar(QStringLiteral("update produtos set nlucro = 100 where acodproduto = '0005'"));
    Caixas.Responder(IDYES).Responder(IDYES);
    EXPECT_TRUE(Erro<uAppCore::EValidationError>([&] { f.mnuCalcPrecoClick(); })
                    .startsWith(QStringLiteral("Não é possível calcular o preço")));
    EXPECT_EQ(precos(), QStringLiteral("120|10"));
    EXPECT_FALSE(f.cdsDados.ControlsDisabled());
}

// The label dialogs and the summary unset: their items wait disabled; once supplied they get the search's rows,
// conditions and period.
TEST_F(TConProdutosTest, LabelAndEntriesItemsWaitForTheirSubsystemAndThenGetTheSearch) {
    const char* const itens[] = {"EntradasNFporproduto1", "mnuCeraConfeccao", "mnuEtiquetasPimacoModelo1",
                                 "mnuArgox214"};
    const auto resumo = TfrmConProdutos::ResumoEntradasPorProduto;
    const auto argox = TfrmConProdutos::AbrirEtiquetasArgox214;
    const auto preco = TfrmConProdutos::AbrirEtiquetasPreco;
    const auto escolhe = TfrmConProdutos::AbrirEscolheEtiquetas;
    TfrmConProdutos::ResumoEntradasPorProduto = nullptr;
    TfrmConProdutos::AbrirEtiquetasArgox214 = nullptr;
    TfrmConProdutos::AbrirEtiquetasPreco = nullptr;
    TfrmConProdutos::AbrirEscolheEtiquetas = nullptr;
    {
        TfrmConProdutos& f = Abrir();
        for (const char* nome : itens) {
            SCOPED_TRACE(nome);
            auto* item = f.findChild<QAction*>(QLatin1String(nome));
            ASSERT_NE(item, nullptr);
            EXPECT_FALSE(item->isEnabled());
            EXPECT_EQ(item->toolTip(), QStringLiteral("Disponível em uma próxima versão"));
        }
        EXPECT_EQ(Erro<Exception>([&] { f.mnuArgox214Click(); }), QStringLiteral("Disponível em uma próxima versão"));
    }
    QStringList chamadas;
    QList<TfrmConProdutos::TEtiquetaEscolhida> etiquetas;
    TCondicoesNotas criterios;
    QVariant inicio, fim;
    TfrmConProdutos::AbrirEtiquetasPreco = [&] { chamadas << QStringLiteral("cera"); };
    TfrmConProdutos::AbrirEtiquetasArgox214 = [&] { chamadas << QStringLiteral("argox"); };
    TfrmConProdutos::AbrirEscolheEtiquetas = [&](const QList<TfrmConProdutos::TEtiquetaEscolhida>& E) {
        etiquetas = E;
    };
    TfrmConProdutos::ResumoEntradasPorProduto = [&](const TCondicoesNotas& C, const QVariant& I, const QVariant& F) {
        criterios = C;
        inicio = I;
        fim = F;
    };
    const auto limpar = qScopeGuard([resumo, argox, preco, escolhe] {
        TfrmConProdutos::AbrirEtiquetasPreco = preco;
        TfrmConProdutos::AbrirEtiquetasArgox214 = argox;
        TfrmConProdutos::AbrirEscolheEtiquetas = escolhe;
        TfrmConProdutos::ResumoEntradasPorProduto = resumo;
    });
    TfrmConProdutos& f = Abrir();
    for (const char* nome : itens) EXPECT_TRUE(f.findChild<QAction*>(QLatin1String(nome))->isEnabled()) << nome;
    f.chkLocalizacao->setChecked(true);
    f.edtLocalizacao->SetText(QStringLiteral("A1"));
    f.btnPesquisarClick();
    ASSERT_EQ(Codigos(), (QStringList{QStringLiteral("0001"), QStringLiteral("0005")}));

    f.mnuCeraConfeccaoClick();
    f.mnuArgox214Click();
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("cera"), QStringLiteral("argox")}));

    // From the current row to the last, one label each; the current row stays.
    f.cdsDados.Last();
    const QString ultimo = f.cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
    f.mnuEtiquetasPimacoModelo1Click();
    ASSERT_EQ(etiquetas.size(), 1);
    EXPECT_EQ(etiquetas[0].CodBarras, ultimo == u"0001" ? QStringLiteral("7890001") : QStringLiteral("7890005"));
    EXPECT_EQ(etiquetas[0].Quantidade, 1);
    f.cdsDados.First();
    const QString primeiro = f.cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
    f.mnuEtiquetasPimacoModelo1Click();
    ASSERT_EQ(etiquetas.size(), 2);
    QStringList vistas;
    for (const auto& e : etiquetas) vistas << e.CodBarras + u'|' + e.Descricao;
    vistas.sort();
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("7890001|MARTELO"), QStringLiteral("7890005|PREGO")}));
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), primeiro);

    // The summary: the period asked, then the search's conditions with their bound values.
    QdTeste::TModalRoteirizado modal;
    modal.Esperar(&MarcoDe2026);
    f.EntradasNFporproduto1Click();
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(inicio.value<TDateTime>(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(fim.value<TDateTime>(), EncodeDate(2026, 3, 31));
    EXPECT_EQ(criterios.Condicoes, f.Criterios().Condicoes);
    EXPECT_EQ(criterios.Parametros, f.Criterios().Parametros);
    EXPECT_TRUE(criterios.Parametros.values().contains(QVariant(QStringLiteral("%A1%"))))
        << criterios.Condicoes.join(u';').toStdString();
    // Cancelled, nothing runs.
    inicio = QVariant();
    modal.Esperar([](TForm&) { return int(mrCancel); });
    f.EntradasNFporproduto1Click();
    EXPECT_FALSE(inicio.isValid());
}

// The summary's own statement joins what the search's conditions name: the outdated-price filter's supplier.
TEST_F(TConProdutosTest, EntriesSummaryFromTheScreenTakesTheSearchsConditions) {
    TfrmConProdutos& f = Abrir();
    f.chkPrecoDesatualizado->setChecked(true);
    f.btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar(&MarcoDe2026);
    const QStringList textos = Previstos([&] { f.EntradasNFporproduto1Click(); });
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("RESUMO DAS ENTRADAS P/ PRODUTO"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("Período de 01/03/26 a 31/03/26"))) << textos[0].toStdString();
}
