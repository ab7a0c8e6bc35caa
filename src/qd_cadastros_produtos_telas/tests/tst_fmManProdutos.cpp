// The bulk product editing screen: its filter frame's conditions, the grid
// as it opens, a new search with changes pending, the save's boxes, the
// copy that asks, the views and the WMS item of the pop-up.
#include "BancoCadastrosProdutos.h"

#include <fmManProdutos.h>
#include <frFiltrosManProdutos.h>
#include <uManProdutos.h>

#include <CustomEdit.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <Variants.h>
#include <uAppCoreExcecoes.h>
#include <uCriteriaImpl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_fmManProdutos_impl {

using F = TfmeFiltrosManProdutos;

class ManProdutosTela : public TBancoCadastrosProdutos {
protected:
    ManProdutosTela() {
        RegistrarClassesCriteria();
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, acodempresa) values (812, "
                                "'FERRAMENTAS', '1')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, acodempresa) values (815, "
                                "'PARAFUSOS', '1')"));
        const struct {
            const char *Codigo, *Ncm, *Marca, *Frac;
        } produtos[] = {{"3001", "84671110", "STANLEY", "F"},
                        {"3002", "84672999", "BOSCH", "T"},
                        {"3003", "73181500", "STANLEY", "F"}};
        for (const auto& p : produtos)
            NovoProduto(QLatin1String(p.Codigo), {{QStringLiteral("class_fiscal"), QLatin1String(p.Ncm)},
                                                  {QStringLiteral("marca"), QLatin1String(p.Marca)},
                                                  {QStringLiteral("venda_frac"), QLatin1String(p.Frac)},
                                                  {QStringLiteral("aclasse"), 812},
                                                  {QStringLiteral("ncomisvend"), 0},
                                                  {QStringLiteral("nicmsvenda"), 0},
                                                  {QStringLiteral("noutros"), 0},
                                                  {QStringLiteral("linativo"), QStringLiteral("F")}});
    }
    ~ManProdutosTela() override { LiberarClassesCriteria(); }

    static QString Where(F& f) {
        QString where;
        f.MontarCriterios(where);
        return where;
    }
    QString Encontrados(const QString& Where) {
        QStringList codigos;
        for (const fb::Row& r : Consultar(QStringLiteral("select p.acodproduto from produtos p where ") + Where +
                                          QStringLiteral(" order by 1")))
            codigos << VarToStr(r[0]).trimmed();
        return codigos.join(u',');
    }
    std::unique_ptr<TfrmManProdutos> Abrir() {
        auto tela = std::make_unique<TfrmManProdutos>();
        tela->fmeFiltros->cboInativos->setCurrentIndex(0);
        tela->fmeFiltros->cboEmBalanco->setCurrentIndex(0);
        return tela;
    }
    // The current row's code after moving to Codigo.
    static void IrPara(TfrmManProdutos& Tela, const char* Codigo) {
        TClientDataSet& d = Tela.cdsDados();
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed() == QLatin1String(Codigo)) return;
        ADD_FAILURE() << "produto fora da lista: " << Codigo;
    }
    static void Comissao(TfrmManProdutos& Tela, const char* Codigo, double Valor) {
        IrPara(Tela, Codigo);
        Tela.cdsDados().Edit();
        Tela.cdsDados().FieldByName(QStringLiteral("ncomisvend")).SetAsFloat(Valor);
        Tela.cdsDados().Post();
    }
    QString ComissaoGravada(const char* Codigo) {
        return VarToStr(Consultar(QStringLiteral("select ncomisvend from produtos where acodproduto = :c"),
                                  {{QStringLiteral("c"), QLatin1String(Codigo)}})
                            .value(0)
                            .value(0));
    }
};

// The frame's own list, rebuilt whole: the fiscal codes by comparator, the
// flags, the free-text brand where the base searched the NCM.
TEST_F(ManProdutosTela, FilterFrameRendersItsOwnRestrictions) {
    const struct {
        const char* Caso;
        std::function<void(F&)> Escolher;
        const char* Esperado;
        const char* Acha;
    } casos[] = {
        {"como criado", [](F&) {}, "(p.linativo = 'F') and (p.lbalanco = 'F')", "3001,3002,3003"},
        {"NCM semelhante",
         [](F& f) {
             f.chkNCM->setChecked(true);
             f.cboComparaNCM->setCurrentIndex(2);
             f.edtNCM->SetText(QStringLiteral("8467"));
         },
         "(p.linativo = 'F') and (p.lbalanco = 'F') and (p.class_fiscal like '8467%')", "3001,3002"},
        {"NCM diferente",
         [](F& f) {
             f.chkNCM->setChecked(true);
             f.cboComparaNCM->setCurrentIndex(1);
             f.edtNCM->SetText(QStringLiteral("84672999"));
         },
         "(p.linativo = 'F') and (p.lbalanco = 'F') and (p.class_fiscal <> '84672999')", "3001,3003"},
        {"NCM marcado e vazio",
         [](F& f) { f.chkNCM->setChecked(true); },
         "(p.linativo = 'F') and (p.lbalanco = 'F') and (p.class_fiscal = '')", ""},
        {"marca de texto livre",
         [](F& f) {
             f.cboCampo->setCurrentIndex(4);
             f.edtProcura->SetText(QStringLiteral("stan"));
         },
         "(p.marca like 'STAN%') and (p.linativo = 'F') and (p.lbalanco = 'F')", "3001,3003"},
        {"venda fracionada",
         [](F& f) {
             f.cboInativos->setCurrentIndex(0);
             f.cboEmBalanco->setCurrentIndex(0);
             f.cboVendaFracionada->setCurrentIndex(1);
         },
         "(p.venda_frac = 'T')", "3002"},
        {"pesável não, FCI igual",
         [](F& f) {
             f.cboInativos->setCurrentIndex(0);
             f.cboEmBalanco->setCurrentIndex(0);
             f.cboPesavel->setCurrentIndex(2);
             f.chkFCI->setChecked(true);
             f.edtFCI->SetText(QStringLiteral(" AB-1 "));
         },
         "(p.num_fci = 'AB-1') and (p.lpesavel = 'F')", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        F f;
        c.Escolher(f);
        const QString where = Where(f);
        EXPECT_EQ(where, QString::fromUtf8(c.Esperado));
        EXPECT_EQ(Encontrados(where), QLatin1String(c.Acha));
    }
}

// "Semelhante à..." lengthens its own box and admits "%"; the others keep theirs.
TEST_F(ManProdutosTela, ComparatorSetsItsOwnCodeBox) {
    F f;
    EXPECT_EQ(f.edtNCM->maxLength(), 8);
    f.cboComparaNCM->setCurrentIndex(2);
    EXPECT_EQ(f.edtNCM->maxLength(), 13);
    f.cboComparaCEST->setCurrentIndex(2);
    EXPECT_EQ(f.edtCEST->maxLength(), 12);
    EXPECT_EQ(f.edtNCM->maxLength(), 13);
    f.cboComparaNCM->setCurrentIndex(0);
    EXPECT_EQ(f.edtNCM->maxLength(), 8);
    EXPECT_FALSE(f.cboEstoque2->isVisibleTo(&f));
}

// Opens on an empty grid that has its columns; the WMS column with the integration only.
TEST_F(ManProdutosTela, OpensEmptyWithTheWmsColumnByTheSetting) {
    for (const bool wms : {false, true}) {
        SCOPED_TRACE(wms);
        Parametro(QStringLiteral("tem_integracao_wms = :w"), {{QStringLiteral("w"), QString(wms ? u'T' : u'F')}});
        auto tela = Abrir();
        EXPECT_TRUE(tela->cdsDados().Active());
        EXPECT_TRUE(tela->cdsDados().IsEmpty());
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
        TColumns& colunas = tela->dbgResultados->Columns();
        EXPECT_EQ(colunas.Count(), 46);
        EXPECT_EQ(colunas[colunas.IndexOf(QStringLiteral("PRODUCT_ID"))].Visible(), wms);
        tela->cboPersonalizacao->setCurrentIndex(1);
        tela->cboPersonalizacao->setCurrentIndex(0);
        EXPECT_TRUE(colunas[colunas.IndexOf(QStringLiteral("PRODUCT_ID"))].Visible()) << "(Todos) shows every column";
    }
}

// A new search with changes pending asks: Cancel goes back with the changes,
// No drops them, Yes saves them; each then lists the products again.
TEST_F(ManProdutosTela, NewSearchWithPendingChangesAsksWhatBecomesOfThem) {
    const struct {
        int Resposta;
        bool Pendente;
        const char* Gravado;
    } casos[] = {{IDCANCEL, true, "0"}, {IDNO, false, "0"}, {IDYES, false, "7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        auto tela = Abrir();
        tela->btnPesquisarClick();
        ASSERT_EQ(tela->cdsDados().RecordCount(), 3);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
        Comissao(*tela, "3002", 7);
        Caixas.Limpar();
        Caixas.Responder(c.Resposta);
        tela->btnPesquisarClick();
        ASSERT_GE(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Pesquisar"));
        EXPECT_EQ(tela->Dados().AlteracoesPendentes(), c.Pendente);
        IrPara(*tela, "3002");
        EXPECT_EQ(tela->cdsDados().FieldByName(QStringLiteral("ncomisvend")).AsFloat(), c.Pendente || *c.Gravado == '7' ? 7.0 : 0.0);
        EXPECT_EQ(ComissaoGravada("3002"), QLatin1String(c.Gravado));
        Executar(QStringLiteral("update produtos set ncomisvend = 0"));
        tela->Dados().DesfazerTudo();
    }
}

// The save asks first; a refusal names product and field, and keeps the rows pending.
TEST_F(ManProdutosTela, SaveAsksThenReportsOrKeepsEverythingPending) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    Comissao(*tela, "3001", 2);
    Caixas.Responder(IDNO);
    tela->actSalvar->Execute();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Manutenção de preços"));
    EXPECT_EQ(ComissaoGravada("3001"), QStringLiteral("0"));

    IrPara(*tela, "3003");
    tela->cdsDados().Edit();
    tela->cdsDados().FieldByName(QStringLiteral("nestoquemax")).SetAsFloat(-3);
    tela->cdsDados().Post();
    Caixas.Responder(IDYES);
    tela->actSalvar->Execute();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro aplicando alterações"));
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("O estoque máximo não pode ser negativo. Código do Produto: 3003\r\nCampo recusado: Máximo"));
    EXPECT_EQ(tela->cdsDados().ChangeCount(), 2);
    EXPECT_EQ(ComissaoGravada("3001"), QStringLiteral("0"));

    tela->DesfazerLinhaAtual();
    Caixas.Responder(IDYES);
    tela->actSalvar->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_EQ(ComissaoGravada("3001"), QStringLiteral("2"));

    // Closing with nothing pending asks nothing; with changes pending, No keeps the screen.
    Comissao(*tela, "3002", 1);
    bool fechar = true;
    Caixas.Responder(IDNO);
    tela->FormCloseQuery(fechar);
    EXPECT_FALSE(fechar);
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Fechar"));
}

// Copying a group asks first and takes its name along; No changes nothing.
TEST_F(ManProdutosTela, CopyingACodeColumnAsksAndCarriesItsName) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    IrPara(*tela, "3003");
    tela->cdsDados().Edit();
    tela->cdsDados().FieldByName(QStringLiteral("aclasse")).SetText(QStringLiteral("815"));
    tela->cdsDados().Post();
    const int coluna = tela->dbgResultados->Columns().IndexOf(QStringLiteral("ACLASSE"));
    tela->dbgResultados->setCurrentIndex(tela->dbgResultados->model()->index(2, coluna));
    ASSERT_EQ(tela->dbgResultados->SelectedField()->FieldName(), QStringLiteral("ACLASSE"));
    tela->alAcoes.UpdateActions();
    EXPECT_TRUE(tela->actCopiarParaTodos->Visible());
    Caixas.Responder(IDNO);
    tela->actCopiarParaTodos->Execute();
    EXPECT_EQ(tela->cdsDados().ChangeCount(), 1);
    Caixas.Responder(IDYES);
    tela->actCopiarParaTodos->Execute();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Copiar valor para todos os registros"));
    EXPECT_EQ(tela->cdsDados().ChangeCount(), 3);
    IrPara(*tela, "3001");
    EXPECT_EQ(tela->cdsDados().FieldByName(QStringLiteral("descr_classe")).AsString(), QStringLiteral("PARAFUSOS"));

    // A read-only column offers no copy.
    tela->dbgResultados->setCurrentIndex(
        tela->dbgResultados->model()->index(0, tela->dbgResultados->Columns().IndexOf(QStringLiteral("ADESCRICAO"))));
    tela->alAcoes.UpdateActions();
    EXPECT_FALSE(tela->actCopiarParaTodos->Visible());
    tela->Dados().DesfazerTudo();
}

// The WMS item shows to user 0 with the integration on and hands the hook the listed products.
TEST_F(ManProdutosTela, WmsItemByUserAndSettingCallsTheHook) {
    NovoUsuario(0, QStringLiteral("ADMINISTRADOR"));
    const struct {
        int Usuario;
        const char* Wms;
        bool Visivel;
    } casos[] = {{7, "T", false}, {0, "F", false}, {0, "T", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Usuario);
        Logar(c.Usuario);
        Parametro(QStringLiteral("tem_integracao_wms = :w"), {{QStringLiteral("w"), QLatin1String(c.Wms)}});
        auto tela = Abrir();
        tela->alAcoes.UpdateActions();
        EXPECT_EQ(tela->actEnviarParaServidorWms->Visible(), c.Visivel);
        EXPECT_EQ(tela->pmResultados->actions().last(), tela->actEnviarParaServidorWms);
    }
    auto tela = Abrir();
    tela->btnPesquisarClick();
    tela->actEnviarParaServidorWms->Execute();  // unset: nothing
    int linhas = -1;
    TfrmManProdutos::OnEnviarParaServidorWms = [&](TClientDataSet& Produtos, QWidget* Pai) {
        linhas = Produtos.RecordCount();
        EXPECT_EQ(Pai, tela.get());
    };
    tela->actEnviarParaServidorWms->Execute();
    TfrmManProdutos::OnEnviarParaServidorWms = nullptr;
    EXPECT_EQ(linhas, 3);
}

// Without the rights: F3 on the NCM column ends in "Acesso negado"; copying
// the NCM asks, and No changes nothing; a refused export authorisation shows
// "Acesso negado!" and logs nothing.
TEST_F(ManProdutosTela, WithoutTheRightsNothingChangesAndNothingIsLogged) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    const int coluna = tela->dbgResultados->Columns().IndexOf(QStringLiteral("CLASS_FISCAL"));
    tela->dbgResultados->setCurrentIndex(tela->dbgResultados->model()->index(0, coluna));
    EXPECT_THROW(tela->PesquisarColuna(), ESecurityError);
    Caixas.Responder(IDNO);
    tela->actCopiarParaTodos->Execute();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Acesso Negado"));
    EXPECT_EQ(tela->cdsDados().ChangeCount(), 0);

    const QVariant antes = Consultar(QStringLiteral("select count(*) from log_sys")).value(0).value(0);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrCancel); });
    tela->actExportar->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado!"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from log_sys")).value(0).value(0), antes);
}

// Three clicks on one title: ascending, descending, ascending.
TEST_F(ManProdutosTela, TitleClicksSortUpDownUp) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    const auto primeiro = [&] {
        tela->cdsDados().First();
        return tela->cdsDados().FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
    };
    const char* const esperados[] = {"3001", "3003", "3001"};
    for (const char* e : esperados) {
        tela->dbgResultadosTitleClick(QStringLiteral("ACODPRODUTO"));
        EXPECT_EQ(primeiro(), QLatin1String(e));
    }
    EXPECT_EQ(tela->cdsDados().IndexName(), QStringLiteral("idx_ACODPRODUTO"));
}

// The screen as the user sees it, both tabs.
// The columns under the groups the screen names, left to right, with the
// location and the brand's text alone; a view keeps each shown column under
// its group.
TEST_F(ManProdutosTela, ColumnsStandUnderTheirGroups) {
    auto tela = Abrir();
    tela->resize(1340, 680);
    tela->btnPesquisarClick();
    ASSERT_FALSE(tela->cdsDados().IsEmpty());
    TDBGrid& grade = *tela->dbgResultados;
    const auto faixas = [&] {
        QStringList r;
        for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) r << t.Titulo;
        return r.join(u'|');
    };
    const QString todas = QString::fromUtf8(
        "Identificação do Produto|Parâmetros para determinação de preços||Fiscal|Estoque|"
        "NCM (Nomenclatura Comum do Mercosul)|ANP (Agência Nacional do Petróleo)|Grupo|Sub-Grupo|Fornecedor|"
        "Fabricante|Marca||Marcação (Verdadeiro/Falso)");
    EXPECT_EQ(faixas(), todas + (grade.Columns()[grade.Columns().IndexOf(QStringLiteral("PRODUCT_ID"))].Visible()
                                     ? QStringLiteral("|Servidor WMS")
                                     : QString()));
    TColumns& c = grade.Columns();
    EXPECT_EQ(c[c.IndexOf(QStringLiteral("DESCR_NCM"))].Title().Caption(), QString::fromUtf8("Descrição"));
    EXPECT_EQ(c[c.IndexOf(QStringLiteral("DESCR_UNIDADE"))].Faixa(), QString::fromUtf8("Identificação do Produto"));
    // "Configurar para edição dos campos fiscais": the product's six, then the fiscal ones.
    tela->cboPersonalizacao->setCurrentIndex(3);
    EXPECT_EQ(faixas(), QString::fromUtf8("Identificação do Produto|Fiscal"));
    FotografarWidget(*tela, QStringLiteral("fmManProdutos_grupos"));
    tela->cboPersonalizacao->setCurrentIndex(0);
    FotografarWidget(*tela, QStringLiteral("fmManProdutos_grupos_todas"));
}

TEST_F(ManProdutosTela, Pictures) {
    auto tela = Abrir();
    tela->resize(1340, 680);
    FotografarWidget(*tela, QStringLiteral("fmManProdutos_filtros"));
    tela->btnPesquisarClick();
    Comissao(*tela, "3002", 5);
    FotografarWidget(*tela, QStringLiteral("fmManProdutos_resultados"));
    tela->cboPersonalizacao->setCurrentIndex(3);
    FotografarWidget(*tela, QStringLiteral("fmManProdutos_fiscal"));
    tela->Dados().DesfazerTudo();
}

}  // namespace tst_fmManProdutos_impl
