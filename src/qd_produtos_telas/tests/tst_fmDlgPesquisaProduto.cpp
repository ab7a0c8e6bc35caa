#include "BancoPesquisaProdutos.h"
#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <QdFotos.h>
#include <ActnList.h>
#include <dmUsuarios.h>
#include <fmDlgConfiguracoesPesquisaProduto.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgProductImageView.h>
#include <frProductThumbnailsView.h>
#include <ztDBEdits.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace tst_fmDlgPesquisaProduto_impl {

using namespace PesquisaProduto;

class TfrmDlgPesquisaProdutoTest : public TBancoPesquisaProdutos {
protected:
    TfrmDlgPesquisaProdutoTest() {
        NovoProduto(QStringLiteral("0001"), QStringLiteral("PARAFUSO SEXTAVADO"), 10);
        NovoProduto(QStringLiteral("0002"), QStringLiteral("PARAFUSO PHILIPS"), 0,
                    {{QStringLiteral("areferencia"), QString()}, {QStringLiteral("acodbarras"), QString()}});
        NovoProduto(QStringLiteral("0003"), QStringLiteral("PREGO 17X27"), 3, {{QStringLiteral("npreco_a"), 7}});
        NovoProduto(QStringLiteral("0004"), QStringLiteral("PARAFUSO INATIVO"), 1,
                    {{QStringLiteral("linativo"), QStringLiteral("T")}});
        Semelhantes(QStringLiteral("0001"), QStringLiteral("0002"));
        Semelhantes(QStringLiteral("0001"), QStringLiteral("0003"));
    }

    using TAcao = std::function<int(TfrmDlgPesquisaProduto&)>;
    void Roteiro(TAcao Acao) {
        FModal.Esperar([Acao](TForm& Form) { return Acao(dynamic_cast<TfrmDlgPesquisaProduto&>(Form)); });
    }
    static void Buscar(TfrmDlgPesquisaProduto& F, int Campo, const QString& Texto) {
        F.cboCampo->setCurrentIndex(Campo);
        F.edtWhat->SetText(Texto);
        F.btnPesquisar->Click();
    }
    static QStringList Codigos(TfrmDlgPesquisaProduto& F) {
        QStringList codigos;
        const QAbstractItemModel* m = F.DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r) codigos << m->data(m->index(r, 0)).toString();
        return codigos;
    }
    // Searches Texto in the description and confirms Codigo.
    void Escolher(const QString& Texto, const QString& Codigo) {
        Roteiro([=](TfrmDlgPesquisaProduto& F) {
            Buscar(F, cpDescricao, Texto);
            F.Query1.Locate(QStringLiteral("acodproduto"), Codigo);
            F.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(F.ModalResult());
        });
    }
    void Supervisor() {
        Executar(QStringLiteral("update or insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, "
                                "lsupervisor, lsupervisordecx) values (1, 'SUPERVISOR', 'U', '1', 'T', 'F') "
                                "matching (acodusuario)"));
        Logar(1);
    }
};

TEST_F(TfrmDlgPesquisaProdutoTest, OkReturnsTheChosenProductIdentifiedAsTheCompanyAndStationDo) {
    const struct {
        const char* Nome;
        int Opcoes;
        bool PorReferencia, CodBarras;
        const char* Ident;
        double Preco;
    } casos[] = {
        {"by code", 10, false, false, "0003", 10},
        {"by reference", 10, true, false, "REF-0003", 10},
        {"by barcode", 10, false, true, "7890003", 10},
        {"option 18 sells at price A", 18, false, false, "0003", 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametro(QStringLiteral("lreferenciaoucodigo = '%1'").arg(c.PorReferencia ? QStringLiteral("T") : QStringLiteral("F")));
        GetLocalConfig().SetUsarCodBarras(c.CodBarras);
        Escolher(QStringLiteral("PREGO"), QStringLiteral("0003"));
        IBundlePtr dados;
        ASSERT_TRUE(TfrmDlgPesquisaProduto::Pesquisar(dados, c.Opcoes));
        EXPECT_EQ(dados->GetString(QStringLiteral("ident")), QString::fromLatin1(c.Ident));
        EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("0003"));
        EXPECT_EQ(dados->GetString(QStringLiteral("referencia")), QStringLiteral("REF-0003"));
        EXPECT_EQ(dados->GetString(QStringLiteral("codigo_barras")), QStringLiteral("7890003"));
        EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("PREGO 17X27"));
        EXPECT_DOUBLE_EQ(dados->GetFloat(QStringLiteral("estoque")), 3);
        EXPECT_DOUBLE_EQ(dados->GetFloat(QStringLiteral("preco")), c.Preco);
    }
    // Cancel: false, and a new empty bundle.
    Roteiro([](TfrmDlgPesquisaProduto&) { return int(mrCancel); });
    IBundlePtr dados;
    EXPECT_FALSE(TfrmDlgPesquisaProduto::Pesquisar(dados, 10));
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->Count(), 0);
}

// Option 8: the refusal comes after OK, the bundle filled.
TEST_F(TfrmDlgPesquisaProdutoTest, Option8RefusesAProductWithoutTheIdentifierTheCompanyNeeds) {
    const struct {
        const char* Nome;
        int Opcoes;
        bool PorReferencia, CodBarras;
        QString Erro;
    } casos[] = {
        {"no reference", 10, true, false,
         QStringLiteral("Atenção! O produto selecionado foi cadastrado sem referência, portanto não é possível "
                        "incluí-lo")},
        {"no barcode", 10, false, true,
         QStringLiteral("Atenção! O produto selecionado foi cadastrado sem código de barras, portanto não é "
                        "possível incluí-lo")},
        {"without option 8 it is taken", 2, true, true, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametro(QStringLiteral("lreferenciaoucodigo = '%1'").arg(c.PorReferencia ? QStringLiteral("T") : QStringLiteral("F")));
        GetLocalConfig().SetUsarCodBarras(c.CodBarras);
        Escolher(QStringLiteral("PARAFUSO"), QStringLiteral("0002"));
        IBundlePtr dados;
        QString erro;
        try {
            EXPECT_TRUE(TfrmDlgPesquisaProduto::Pesquisar(dados, c.Opcoes));
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.Erro);
        EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("0002"));
    }
}

TEST_F(TfrmDlgPesquisaProdutoTest, ASupervisorOfPersonalisation4SeesInactiveProductsAndTheStock) {
    const struct {
        const char* Nome;
        bool Supervisor;
        int Personalizacao;
        int Opcoes;
        QStringList Codigos;
        bool Estoque;
    } casos[] = {
        {"an ordinary user", false, 4, 0, {"0002", "0001"}, false},
        {"a supervisor elsewhere", true, 0, 0, {"0002", "0001"}, false},
        {"option 2 shows the stock", false, 0, 2, {"0002", "0001"}, true},
        {"a supervisor of personalisation 4", true, 4, 0, {"0004", "0002", "0001"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.Personalizacao));
        if (c.Supervisor) Supervisor();
        else UsuarioLogado = nullptr;
        QStringList codigos;
        bool estoque = !c.Estoque;
        Roteiro([&](TfrmDlgPesquisaProduto& F) {
            Buscar(F, cpDescricao, QStringLiteral("PARAFUSO"));
            codigos = Codigos(F);
            estoque = F.Detalhe(QStringLiteral("nestoqatual"))->isVisible() &&
                      F.Detalhe(QStringLiteral("nestoqatual_disp_vendas"))->isVisible();
            return int(mrCancel);
        });
        IBundlePtr dados;
        TfrmDlgPesquisaProduto::Pesquisar(dados, c.Opcoes);
        EXPECT_EQ(codigos, c.Codigos);
        EXPECT_EQ(estoque, c.Estoque);
    }
}

// A barcode search leaves the text empty for the next scan; others keep it.
TEST_F(TfrmDlgPesquisaProdutoTest, ABarcodeSearchClearsTheTextForTheNextScan) {
    const struct {
        int Campo;
        QString Texto, Depois;
    } casos[] = {{cpCodBarras, QStringLiteral("7890001"), QString()},
                 {cpDescricao, QStringLiteral("PARAFUSO S"), QStringLiteral("PARAFUSO S")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        QStringList codigos;
        QString depois;
        Roteiro([&](TfrmDlgPesquisaProduto& F) {
            Buscar(F, c.Campo, c.Texto);
            codigos = Codigos(F);
            depois = F.edtWhat->Text();
            return int(mrCancel);
        });
        IBundlePtr dados;
        TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
        EXPECT_EQ(codigos, QStringList{QStringLiteral("0001")});
        EXPECT_EQ(depois, c.Depois);
    }
}

// The similar products come a second after the cursor rests, most stock
// first; Alt+S moves to them and OK returns the similar row.
TEST_F(TfrmDlgPesquisaProdutoTest, OkOnTheSimilarListReturnsTheSimilarProduct) {
    QStringList semelhantes;
    Roteiro([&](TfrmDlgPesquisaProduto& F) {
        Buscar(F, cpDescricao, QStringLiteral("PARAFUSO S"));
        EXPECT_TRUE(F.tmrSemelhantes.isActive());
        EXPECT_TRUE(F.cdsSemelhantes.IsEmpty());
        if (!QTest::qWaitFor([&] { return F.cdsSemelhantes.RecordCount() == 2; }, 5000)) return int(mrCancel);
        for (F.cdsSemelhantes.First(); !F.cdsSemelhantes.Eof(); F.cdsSemelhantes.Next())
            semelhantes << F.cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString();
        F.cdsSemelhantes.First();
        F.DBGrid1->setFocus();
        QTest::keyClick(F.DBGrid1, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(F.SemelhanteAtivo);
        FotografarWidget(F, QStringLiteral("pesquisa_produto_semelhantes"));
        QTest::keyClick(F.grdSemelhantes, Qt::Key_Return);
        return int(F.ModalResult());
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaProduto::Pesquisar(dados, 2));
    EXPECT_EQ(semelhantes, (QStringList{QStringLiteral("0003"), QStringLiteral("0002")}));
    EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("0003"));
    EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("PREGO 17X27"));
}

// The load used to stay on the timer and fail at every tick, a box a second.
TEST_F(TfrmDlgPesquisaProdutoTest, AFailingSimilarLoadIsReportedOnceAndStopsItsTimer) {
    Executar(QStringLiteral("drop table tbl_media_vendas_prod"));
    bool ativo = true;
    int caixas = 0;
    Roteiro([&](TfrmDlgPesquisaProduto& F) {
        Buscar(F, cpDescricao, QStringLiteral("PARAFUSO S"));
        static_cast<void>(QTest::qWaitFor([&] { return !Caixas.Caixas().isEmpty(); }, 5000));
        QTest::qWait(2500);
        ativo = F.tmrSemelhantes.isActive();
        caixas = Caixas.Caixas().size();
        return int(mrCancel);
    });
    IBundlePtr dados;
    TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
    EXPECT_EQ(caixas, 1);
    EXPECT_FALSE(ativo);
}

// Red without stock for sale, yellow behind a stale price, sky blue behind an
// imported product (not in the column of stock awaiting price marking).
TEST_F(TfrmDlgPesquisaProdutoTest, RowColoursTellStockPriceAgeAndOrigin) {
    Parametro(QStringLiteral("dias_limite_venda_prod_desat = 30"));
    Executar(QStringLiteral("update produtos set dult_atlz_preco = current_date - 40 where acodproduto = '0003'"));
    Executar(QStringLiteral("update produtos set dult_atlz_preco = current_date - 5, asituacaotrib = '160' "
                            "where acodproduto = '0001'"));
    struct TCor {
        QColor Fonte, Fundo, FundoBloqueado;
    };
    QMap<QString, TCor> cores;
    Roteiro([&](TfrmDlgPesquisaProduto& F) {
        Buscar(F, cpDescricao, QString());
        const QAbstractItemModel* m = F.DBGrid1->model();
        const int bloqueado = F.DBGrid1->Columns().IndexOf(QStringLiteral("nestoqbloq"));
        for (int r = 0; r < m->rowCount(); ++r)
            cores[m->data(m->index(r, 0)).toString()] = {
                m->data(m->index(r, 2), Qt::ForegroundRole).value<QColor>(),
                m->data(m->index(r, 2), Qt::BackgroundRole).value<QColor>(),
                m->data(m->index(r, bloqueado), Qt::BackgroundRole).value<QColor>()};
        FotografarWidget(F, QStringLiteral("pesquisa_produto"));
        return int(mrCancel);
    });
    IBundlePtr dados;
    TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
    ASSERT_EQ(cores.size(), 3);
    EXPECT_EQ(cores[QStringLiteral("0002")].Fonte, QColor(Qt::red));
    EXPECT_NE(cores[QStringLiteral("0001")].Fonte, QColor(Qt::red));
    EXPECT_EQ(cores[QStringLiteral("0003")].Fundo, QColor(0xFE, 0xFF, 0xD2));
    EXPECT_EQ(cores[QStringLiteral("0001")].Fundo, QColor(0xA6, 0xCA, 0xF0));
    EXPECT_NE(cores[QStringLiteral("0001")].FundoBloqueado, QColor(0xA6, 0xCA, 0xF0));
    EXPECT_FALSE(cores[QStringLiteral("0002")].Fundo.isValid());
}

TEST_F(TfrmDlgPesquisaProdutoTest, ClickingATitleReordersTheResultAndSaysSo) {
    QList<QStringList> ordens;
    QString status;
    Roteiro([&](TfrmDlgPesquisaProduto& F) {
        Buscar(F, cpDescricao, QStringLiteral("PARAFUSO"));
        ordens << Codigos(F);
        for (int i = 0; i < 2; ++i) {
            ClicarTitulo(F.DBGrid1, 0);
            ordens << Codigos(F);
        }
        status = F.TextoStatus(2);
        return int(mrCancel);
    });
    IBundlePtr dados;
    TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
    EXPECT_EQ(ordens, (QList<QStringList>{{"0002", "0001"}, {"0001", "0002"}, {"0002", "0001"}}));
    EXPECT_EQ(status, QStringLiteral("Ordernado por: Código"));
}

// The settings say which field a new search opens on; -1 keeps the last one.
TEST_F(TfrmDlgPesquisaProdutoTest, SettingsChooseTheFieldANewSearchOpensOn) {
    const struct {
        const char* Nome;
        int Escolha;     // position in the settings' list
        int Gravado;     // what the station keeps
        int CampoUsado;  // field of the last search
        int Abre;        // field the next search opens on
    } casos[] = {
        {"the maker", 8, 7, cpReferencia, cpFabricante},
        {"remember the last field", 0, -1, cpReferencia, cpReferencia},
        {"description", 2, 1, cpGrupo, cpDescricao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgConfiguracoesPesquisaProduto&>(Form);
            f.cboCampo->setCurrentIndex(c.Escolha);
            f.chkRefAdicionais->setChecked(true);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        ASSERT_TRUE(TfrmDlgConfiguracoesPesquisaProduto::Exibir());
        EXPECT_EQ(GetLocalConfig().GetIndiceCampoPesquisaProduto(), c.Gravado);
        // The last search, as the search keeps it when it closes.
        GetLocalConfig().GravarString(QStringLiteral("Pesquisas.DlgPesquisaProduto"),
                                      QString::fromLatin1(QStringLiteral("campo=%1\r\n").arg(c.CampoUsado)
                                                              .toLatin1()
                                                              .toBase64()));
        IBundlePtr dados;
        int abre = -2;
        bool adicionais = false;
        Roteiro([&](TfrmDlgPesquisaProduto& F) {
            abre = F.cboCampo->currentIndex();
            adicionais = F.chkIncluirReferenciasAdicionais->isChecked();
            return int(mrCancel);
        });
        TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
        EXPECT_EQ(abre, c.Abre);
        EXPECT_TRUE(adicionais);
    }
}

// Option 32 shows the box with the station's choice and keeps the new one.
TEST_F(TfrmDlgPesquisaProdutoTest, TheHideWithoutStockBoxIsKeptByTheStation) {
    const QString chave = QStringLiteral("Miscelaneas.OcultarEstoqueZero");
    GetLocalConfig().GravarBool(chave, true);
    bool visivel = false, marcado = false;
    QStringList codigos;
    Roteiro([&](TfrmDlgPesquisaProduto& F) {
        visivel = F.chkOcultarSemEstoque->isVisible();
        marcado = F.chkOcultarSemEstoque->isChecked();
        Buscar(F, cpDescricao, QStringLiteral("PARAFUSO"));
        codigos = Codigos(F);
        F.chkOcultarSemEstoque->setChecked(false);
        return int(mrCancel);
    });
    IBundlePtr dados;
    TfrmDlgPesquisaProduto::Pesquisar(dados, 42);
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(marcado);
    EXPECT_EQ(codigos, QStringList{QStringLiteral("0001")});
    EXPECT_FALSE(GetLocalConfig().LerBool(chave, true));
}

// The photos of the search on the fake image server: product 0001 is linked
// to the server's "P1", which holds its first image; 0003 is linked to none.
class TFotosPesquisaProdutoTest : public TServidorFotosBase<TfrmDlgPesquisaProdutoTest> {
protected:
    TFotosPesquisaProdutoTest() {
        Executar(QStringLiteral("update produtos set product_id = 'P1' where acodproduto = '0001'"));
        Servir(QStringLiteral("P1"), 1, Jpeg(QColor(0x30, 0x60, 0xC0), 165));
    }
    static QString Estado(TfmeProductThumbnailsView& F) {
        QString s;
        for (int i = 1; i <= 4; ++i) s += F.Carregada(i) ? u'1' : u'-';
        return s;
    }
    // Searches Texto and waits for the photo timer to have run.
    static void Mostrar(TfrmDlgPesquisaProduto& F, const QString& Texto) {
        Buscar(F, cpDescricao, Texto);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !F.tmrFotos.isActive(); }, 5000));
    }
};

// The thumbnails follow the row the cursor rests on, and only for a company
// that takes its photos from the server; Online asks the server, offline
// shows only the cache.
TEST_F(TFotosPesquisaProdutoTest, ThumbnailsOfTheCurrentProductComeFromTheImageServer) {
    const struct {
        const char* Caso;
        const char* FotosDoServidor;
        const char* IntegracaoWms;
        const char* Texto;
        const char* Estado;
        bool Pede;
    } casos[] = {
        {"linked, offline, empty cache", "T", "F", "PARAFUSO S", "----", false},
        {"linked, online", "T", "T", "PARAFUSO S", "1---", true},
        {"not linked", "T", "T", "PREGO", "----", false},
        {"company without server photos", "F", "T", "PARAFUSO S", "----", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("usa_fotos_servidor_wms = '%1', tem_integracao_wms = '%2'")
                      .arg(QLatin1String(c.FotosDoServidor), QLatin1String(c.IntegracaoWms)));
        const int antes = Servidor.Conexoes();
        QString estado;
        Roteiro([&](TfrmDlgPesquisaProduto& F) {
            Mostrar(F, QString::fromLatin1(c.Texto));
            estado = Estado(*F.fmeFotos);
            if (c.Pede) FotografarWidget(F, QStringLiteral("pesquisa_produto_fotos"));
            return int(mrCancel);
        });
        IBundlePtr dados;
        TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
        EXPECT_EQ(estado, QString::fromLatin1(c.Estado));
        EXPECT_EQ(Servidor.Conexoes() > antes, c.Pede);
    }
}

// A click on a thumbnail opens the viewer on that photo of the current
// product; with no product the viewer is refused with the message.
TEST_F(TFotosPesquisaProdutoTest, AThumbnailClickOpensTheViewerOnThatPhoto) {
    Parametro(QStringLiteral("usa_fotos_servidor_wms = 'T', tem_integracao_wms = 'T'"));
    TProductImageData visto;
    int inicial = 0;
    QString recusa;
    Roteiro([&](TfrmDlgPesquisaProduto& F) {
        Buscar(F, cpDescricao, QStringLiteral("NADA DISSO"));
        try {
            F.ExibirFotos(1);
        } catch (const uAppCore::ERecNotFoundError& E) {
            recusa = E.Message();
        }
        Mostrar(F, QStringLiteral("PARAFUSO S"));
        FModal.Esperar([&](TForm& Form) {
            auto& v = dynamic_cast<TfrmDlgProductImageView&>(Form);
            visto = v.ImageData;
            inicial = v.ImagemInicial;
            return int(mrCancel);
        });
        QTest::mouseClick(F.fmeFotos->findChild<QLabel*>(QStringLiteral("imgThumbnail1")), Qt::LeftButton);
        return int(mrCancel);
    });
    IBundlePtr dados;
    TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
    EXPECT_EQ(recusa, QStringLiteral("Informe um item válido e tente novamente"));
    EXPECT_EQ(inicial, 1);
    EXPECT_EQ(visto.CodProduto, QStringLiteral("0001"));
    EXPECT_EQ(visto.Descricao, QStringLiteral("PARAFUSO SEXTAVADO"));
    EXPECT_EQ(visto.Referencia, QStringLiteral("REF-0001"));
    EXPECT_EQ(visto.ProductId, QStringLiteral("P1"));
    EXPECT_EQ(visto.PrecoVenda, Currency(10));
}

// "Limpar cache" drops the product's cached photos and asks the server again
// when an endpoint is set; without one nothing is left to show.
TEST_F(TFotosPesquisaProdutoTest, ClearingTheCacheAsksTheServerAgain) {
    const struct {
        const char* Caso;
        const char* EndPoint;
        const char* Estado;
        bool Pede;
    } casos[] = {{"endpoint set", "http://127.0.0.1:1", "1---", true}, {"no endpoint", "", "----", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("usa_fotos_servidor_wms = 'T', tem_integracao_wms = 'T', end_point_wms = '%1'")
                      .arg(QLatin1String(c.EndPoint)));
        QString estado;
        bool pediu = false;
        Roteiro([&](TfrmDlgPesquisaProduto& F) {
            Mostrar(F, QStringLiteral("PARAFUSO S"));
            EXPECT_EQ(Estado(*F.fmeFotos), QStringLiteral("1---"));
            const int antes = Servidor.Conexoes();
            F.actLimparCacheFotos->Execute();
            estado = Estado(*F.fmeFotos);
            pediu = Servidor.Conexoes() > antes;
            return int(mrCancel);
        });
        IBundlePtr dados;
        TfrmDlgPesquisaProduto::Pesquisar(dados, 2);
        EXPECT_EQ(estado, QString::fromLatin1(c.Estado));
        EXPECT_EQ(pediu, c.Pede);
    }
}

}  // namespace tst_fmDlgPesquisaProduto_impl
