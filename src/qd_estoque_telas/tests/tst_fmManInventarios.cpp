// The inventory maintenance screen, headless, over fixture rows.
#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <dmInventario.h>
#include <fmDlgGerarInventarioProjetado.h>
#include <fmDlgInventario.h>
#include <fmManInventarios.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class TfrmManInventariosTest : public TBancoCadastrosProdutos {
protected:
    TfrmManInventariosTest() {
        const struct {
            const char* Codigo;
            const char* Descricao;
            const char* Tipo;
            double Estoque, Venda;
        } produtos[] = {{"0001", "PARAFUSO 3/8", "1", 10, 0.5},
                        {"0002", "PARAFUSO 1/4", "1", 0, 0.4},
                        {"0003", "PORCA 3/8", "1", 25, 0.2},
                        {"0004", "INSTALACAO", "2", 0, 80}};
        for (const auto& p : produtos)
            NovoProduto(QString::fromLatin1(p.Codigo), {{QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                                                        {QStringLiteral("tipoproduto"), QLatin1String(p.Tipo)},
                                                        {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                                        {QStringLiteral("nestoqatual"), p.Estoque},
                                                        {QStringLiteral("nprecovenda"), p.Venda}});
    }
    ~TfrmManInventariosTest() override { delete FForm.data(); }

    TfrmManInventarios* Abrir() {
        auto* f = TForm::Create<TfrmManInventarios>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    QString Codigos(TfrmManInventarios* f) {
        QStringList codigos;
        TClientDataSet& itens = f->Inventario()->Itens();
        for (itens.First(); !itens.Eof(); itens.Next()) codigos << itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        return codigos.join(u',');
    }

    QPointer<TfrmManInventarios> FForm;
};

// Insert generates an inventory of the whole stock at once and loads it; the
// description filter narrows as the user types; bulk deletions and Save
// store only what is left.
TEST_F(TfrmManInventariosTest, GeraFiltraLimpaEGrava) {
    TfrmManInventarios* f = Abrir();
    f->actDataSetInsert->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QString id = Valor(QStringLiteral("select max(id) from inventarios"));
    EXPECT_EQ(f->edtCodigo->Text(), id);
    EXPECT_EQ(Codigos(f), QStringLiteral("0001,0002,0003,0004"));
    EXPECT_TRUE(f->edtDescricao->text().startsWith(QStringLiteral("INVENT. EM 13/12/2026"))) << f->edtDescricao->text().toStdString();
    TColumns& cols = f->dbgItens->Columns();
    EXPECT_EQ(f->dbgItens->TextoRodape(cols[cols.IndexOf(QStringLiteral("ACODPRODUTO"))]),
              Valor(QStringLiteral("select count(*) from inventarios_items where inventario_id = :i"),
                    {{QStringLiteral("i"), id}}));

    f->cbxComparador->setCurrentIndex(2);  // "Semelhante a"
    QTest::keyClicks(f->edtConteudo, QStringLiteral("par"));
    EXPECT_EQ(f->edtConteudo->text(), QStringLiteral("PAR"));
    f->btnFiltro->click();
    EXPECT_EQ(f->btnFiltro->text(), QStringLiteral("&Desligar Filtro (F4)"));
    EXPECT_EQ(Codigos(f), QStringLiteral("0001,0002"));
    QTest::keyClicks(f->edtConteudo, QStringLiteral("AFUSO 3"));
    EXPECT_EQ(Codigos(f), QStringLiteral("0001"));
    f->btnFiltro->click();
    EXPECT_EQ(Codigos(f), QStringLiteral("0001,0002,0003,0004"));
    FotografarWidget(*f, QStringLiteral("fmManInventarios"));

    f->Inventario()->ExcluirQuantMenorOuIgualAZero();
    EXPECT_EQ(Codigos(f), QStringLiteral("0001,0003"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items where inventario_id = :i"),
                    {{QStringLiteral("i"), id}}),
              QStringLiteral("4"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, quant from inventarios_items where inventario_id = :i "
                                    "order by 1"),
                     {{QStringLiteral("i"), id}}),
              QStringLiteral("0001:10;0003:25"));
}

// Printing goes through the report's dialog and reports this inventory.
TEST_F(TfrmManInventariosTest, ImprimeOInventarioPeloDialogo) {
    TfrmManInventarios* f = Abrir();
    f->Imprimir();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há itens a imprimir"));
    f->actDataSetInsert->Execute();
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgInventario&>(Form);
        EXPECT_FALSE(dialogo.cbxSetor->isVisibleTo(&dialogo));
        dialogo.rbVenda->setChecked(true);
        return int(mrOk);
    });
    const QStringList textos = Previstos([&] { f->Imprimir(); });
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("PORCA 3/8"))) << textos[0].toStdString();
    EXPECT_FALSE(textos[0].contains(QStringLiteral("INSTALACAO"))) << textos[0].toStdString();
}

// The filter needs items; the title click sorts descending, then ascending.
TEST_F(TfrmManInventariosTest, FiltroSemItensEOrdenacao) {
    TfrmManInventarios* f = Abrir();
    f->edtConteudo->setText(QStringLiteral("X"));
    EXPECT_THROW(f->AlternarFiltro(), uAppCore::EValidationError);
    f->actDataSetInsert->Execute();
    f->OrdenarPor(QStringLiteral("QUANT"), QStringLiteral("Qtde"));
    EXPECT_EQ(f->lblStatus->text(), QStringLiteral("Ordenado por: Qtde - Decrescente"));
    EXPECT_TRUE(Codigos(f).startsWith(QStringLiteral("0003,0001")));
    f->OrdenarPor(QStringLiteral("QUANT"), QStringLiteral("Qtde"));
    EXPECT_EQ(f->lblStatus->text(), QStringLiteral("Ordenado por: Qtde - Crescente"));
    EXPECT_TRUE(Codigos(f).endsWith(QStringLiteral("0001,0003")));
}

// Delete asks first, then takes the inventory with its items.
TEST_F(TfrmManInventariosTest, ExcluirPerguntaEApaga) {
    TfrmManInventarios* f = Abrir();
    f->actDataSetInsert->Execute();
    Caixas.Responder(IDYES);
    f->AtualizarAcoes();
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quer realmente excluir o registro?"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select tipo from log_sys")), QStringLiteral("03"));
}

// The rows selected in the grid go, one by one, only in memory; undoing the
// selected rows restores their saved values, and undoing everything brings
// the deleted rows back.
TEST_F(TfrmManInventariosTest, ExcluiSelecionadosEDesfaz) {
    TfrmManInventarios* f = Abrir();
    f->actDataSetInsert->Execute();
    TClientDataSet& itens = f->Inventario()->Itens();
    const auto selecionar = [&](std::initializer_list<const char*> Codigos) {
        f->dbgItens->SelectedRows().Clear();
        for (const char* c : Codigos) {
            ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QLatin1String(c)));
            f->dbgItens->SelectedRows().SetCurrentRowSelected(true);
        }
    };
    ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0003")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("QUANT")).SetAsFloat(99);
    itens.Post();
    selecionar({"0003"});
    f->DesfazerSelecionados();
    ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0003")));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("QUANT")).AsFloat(), 25);

    selecionar({"0001", "0003", "0004"});
    f->AtualizarAcoes();
    ASSERT_TRUE(f->actExcluirSelecionados->isEnabled());
    f->actExcluirSelecionados->Execute();
    EXPECT_EQ(Codigos(f), QStringLiteral("0002"));
    EXPECT_EQ(f->dbgItens->SelectedRows().Count(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items")), QStringLiteral("4"));
    f->actDesfazerTudo->Execute();
    EXPECT_EQ(Codigos(f), QStringLiteral("0001,0002,0003,0004"));
    FotografarWidget(*f->popItens, QStringLiteral("fmManInventarios_menuItens"));
}

// The computed inventory needs the access right; with it, the dialog's base
// and final day project a new inventory, which the screen loads.
TEST_F(TfrmManInventariosTest, InventarioCalculadoPedeDireitoEProjeta) {
    TfrmManInventarios* f = Abrir();
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { f->GerarCalculado(); }, QStringLiteral("Acesso negado")));
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values "
                            "(4, '1', 'BASE DE NOVEMBRO', '2026-11-30 12:00:00')"));
    Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant) "
                            "values (4, '1', '0003', 20)"));
    Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                            "values (7, 'MANINVENTARIOS', 'T') matching (acodusuario, acodprograma)"));
    Logar(7);
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgGerarInventarioProjetado&>(Form);
        EXPECT_TRUE(d.edtDescricao->text().startsWith(QStringLiteral("INVENT.(PROJ.) EM: 13/12/2026")));
        EXPECT_EQ(d.edtDataFinal->text(), QStringLiteral("13/12/2026 23:59:59"));
        d.edtCodigo->SetAsInteger(4);
        d.edtCodigoExit();
        EXPECT_EQ(d.edtDescricaoBase->text(), QStringLiteral("BASE DE NOVEMBRO"));
        d.edtDescricao->setText(QStringLiteral("PROJECAO DE DEZEMBRO"));
        FotografarWidget(d, QStringLiteral("fmDlgGerarInventarioProjetado"));
        return int(mrOk);
    });
    f->GerarCalculado();
    EXPECT_EQ(modais.Executados(), 1);
    const QString id = Valor(QStringLiteral("select id from inventarios where descricao = 'PROJECAO DE DEZEMBRO'"));
    EXPECT_EQ(f->edtCodigo->Text(), id);
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("PROJECAO DE DEZEMBRO"));
    EXPECT_EQ(Codigos(f), QStringLiteral("0003"));
}

// An unknown base keeps Ok off and says so.
TEST_F(TfrmManInventariosTest, ProjecaoComBaseInexistente) {
    TFormPtr<TfrmDlgGerarInventarioProjetado> d(TForm::Create<TfrmDlgGerarInventarioProjetado>());
    QdTeste::Ativar(d.get());
    d->edtCodigo->SetAsInteger(77);
    d->edtCodigoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
    EXPECT_FALSE(Botao(*d, "btnOk")->isEnabled());
    EXPECT_TRUE(d->edtDescricaoBase->text().isEmpty());
}

}  // namespace
