// The product registry, headless: the code modes, the checks of the save,
// the price formation and the three lists saved with the product.
#include "BancoCadastrosProdutos.h"
#include "../../qd_cadastros_produtos/tests/WmsSemServidor.h"
#include "../../qd_produtos/tests/ServidorFotosTeste.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <Math.h>
#include <dmCadProdutos.h>
#include <dmConfig.h>
#include <dmProdutos.h>
#include <fmCadProdutos.h>
#include <uCalcPrecos.h>
#include <uEventos.h>
#include <uWmsConferenciaMercadorias.h>
#include <ztDBEdits.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>
#include <DBGrids.h>
#include <QdServidorHttp.h>
#include <frProductThumbnailsView.h>
#include <uProductImagesServicesFactory.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadProdutos_impl {

const char* const Programas[] = {"PRODUTOS",    "CLASSES",    "SUBCLASSES", "FORNECEDORES",   "MARCAS",         "CALC_PRECO_PROD",
                                 "ALTER_IDENT_PRD", "ALT_TP_PROD", "TABELA_NCM", "ANP", "UNIDADES_MEDIDA",
                                 "NOTASCOMPRA", "PROD_IMG_EDIT"};

// A WMS service whose product registration fails, or gives an id.
class TWmsFalso : public TWmsSemServidor {
public:
    explicit TWmsFalso(QString Id) : FId(std::move(Id)) {}
    void SincronizarProduto(const QString&, const QString&, const QString&, const QString&, QString& Id) override {
        if (FId.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("servidor fora do ar"));
        Id = FId;
    }

private:
    QString FId;
};

// Company "1" with codes of 4 digits given at save, units of measure,
// suppliers 1 and 2, products 0001 and 0002, and user 9 holding every right
// on the product programs.
class TfrmCadProdutosTest : public TBancoCadastrosProdutos {
protected:
    TfrmCadProdutosTest() {
        for (const char* p : Programas)
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        int id = 0;
        for (const auto& [u, d] : {std::pair{"UN", "UNIDADE"}, std::pair{"CX", "CAIXA"}, std::pair{"KG", "QUILO"}})
            Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (:i, :u, :d)"),
                     {{QStringLiteral("i"), ++id}, {QStringLiteral("u"), QString::fromLatin1(u)},
                      {QStringLiteral("d"), QString::fromLatin1(d)}});
        NovoFornecedor(1, QStringLiteral("DISTRIBUIDORA UM"), {{QStringLiteral("acgc"), QStringLiteral("11222333000181")}});
        NovoFornecedor(2, QStringLiteral("DISTRIBUIDORA DOIS"));
        const QVariantMap fiscal = {{QStringLiteral("asituacaotrib"), QStringLiteral("060")},
                                    {QStringLiteral("alegendaaliquota"), QStringLiteral("F")},
                                    {QStringLiteral("nprecovenda"), 10},
                                    {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                    {QStringLiteral("linativo"), QStringLiteral("F")}};
        QVariantMap um = fiscal, dois = fiscal;
        um.insert(QStringLiteral("areferencia"), QStringLiteral("REF-1"));
        dois.insert(QStringLiteral("areferencia"), QStringLiteral("REF-2"));
        NovoProduto(QStringLiteral("0001"), um);
        NovoProduto(QStringLiteral("0002"), dois);
        Parametro(QStringLiteral("dig_compl_zeros_cod_prod_cad = 'F'"));
        NovoUsuario(9, QStringLiteral("ANA"));
        Direitos("TTTTTT", 9);
        // A change of a stored product is audited.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 9; };
    }
    ~TfrmCadProdutosTest() override {
        delete FForm.data();
        TfrmCadProdutos::Servicos() = TfrmCadProdutos::ServicosPadrao();
        CriarWmsConferenciaMercadoriasServicos = nullptr;
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    TfrmCadProdutos* Abrir() {
        delete FForm.data();
        auto* f = TForm::Create<TfrmCadProdutos>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    void Digitar(TfrmCadProdutos* f, const QString& Codigo) {
        f->edtCodigo->SetText(Codigo);
        f->SairDoCodigo();
    }
    TDataSet& Linha(TfrmCadProdutos* f) { return f->Produtos().GetDataSet(); }
    void Definir(TfrmCadProdutos* f, const char* Campo, const QVariant& Valor) {
        TDataSet& d = Linha(f);
        if (!EmEdicao(d)) f->Produtos().Edit();
        d.FieldByName(QLatin1String(Campo)).SetValue(Valor);
    }
    // A new product of type Tipo through "Incluir", ready to save but for its units.
    void Novo(TfrmCadProdutos* f, const QString& Descricao, const char* Tipo = "1") {
        f->AtualizarAcoes();
        f->actDataSetInsert->Execute();
        Definir(f, "ADESCRICAO", Descricao);
        Definir(f, "TIPOPRODUTO", QLatin1String(Tipo));
        Definir(f, "ASITUACAOTRIB", QStringLiteral("060"));
        Definir(f, "ALEGENDAALIQUOTA", QStringLiteral("F"));
        Definir(f, "NPRECOCUSTO", 5);
        Definir(f, "NPRECOVENDA", 12.5);
        f->edtPrecos[1]->SetText(QStringLiteral("12,50"));
    }
    void NovaUnidade(TfrmCadProdutos* f, const char* Unidade, double Fator) {
        TClientDataSet& u = f->Dados().cdsProdutosUnidades;
        u.Append();
        u.FieldByName(QStringLiteral("UNIDADE")).SetAsString(QLatin1String(Unidade));
        u.FieldByName(QStringLiteral("FATOR_CONV")).SetAsFloat(Fator);
        u.Post();
    }
    void Gravar(TfrmCadProdutos* f) {
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    int Contar(const QString& Sql) { return Consultar(Sql)[0][0].toInt(); }
    QString Mensagem() { return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto; }
    void SemDireito(const char* Flags) {
        GravarDireitos(9, Flags, QStringLiteral("PRODUTOS"));
        Logar(9);
    }
    void Estacao(const char* Texto) {
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Dispositivos]\r\nUsarCodBarras=False\r\n") + Texto);
        LiberarLocalConfig();
    }

    QPointer<TfrmCadProdutos> FForm;
};

}  // namespace tst_fmCadProdutos_impl

using namespace tst_fmCadProdutos_impl;

TEST_F(TfrmCadProdutosTest, LeavingTheCodeEditFollowsTheCodeMode) {
    const char* const invalido = "Código de produto inválido. Informe um código válido e tente novamente.";
    const struct {
        const char* Nome;
        int Digitos;
        const char* Codigo;
        const char* Direitos;  // of PRODUTOS; null: all
        const char* Mensagem;
        bool Inserindo;
    } casos[] = {
        {"free codes: an unknown code starts a new product", 0, "5000", nullptr, "", true},
        {"free codes: without the include right", 0, "5000", "TFTTTT", "Acesso negado", false},
        // Leaving the edit empty (a click on Incluir or Fechar) is no search.
        {"free codes: an empty code", 0, "", nullptr, "", false},
        {"fixed length: an empty code", 4, "", nullptr, "", false},
        {"fixed length: 0 is no code", 4, "0", nullptr, invalido, false},
        {"fixed length: an unknown code", 4, "42", nullptr,
         "Produto não encontrado. Para cadastrar um produto novo, clique em Incluir (F9): o código é dado pelo sistema.",
         false},
        {"fixed length: a known code is shown", 4, "0002", nullptr, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametro(QStringLiteral("qtdedigcodproduto = %1").arg(c.Digitos));
        Direitos("TTTTTT", 9);
        if (c.Direitos) SemDireito(c.Direitos);
        auto* f = Abrir();
        Caixas.Limpar();
        QString erro;
        try {
            Digitar(f, QString::fromLatin1(c.Codigo));
        } catch (const Exception& E) {
            erro = E.Message();
        }
        EXPECT_EQ(erro.isEmpty() ? Mensagem() : erro, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Linha(f).State() == dsInsert, c.Inserindo);
        EXPECT_EQ(f->IncluindoCodigo(), c.Inserindo);
        if (c.Inserindo) {
            EXPECT_EQ(f->Produtos().GetCodProduto(), QString::fromLatin1(c.Codigo));
            EXPECT_EQ(f->Produtos().GetCodBarras(), QString::fromLatin1(c.Codigo));
        }
    }
    // The known code of the last case is the row shown.
    EXPECT_EQ(FForm->Produtos().GetDescricao(), QStringLiteral("PRODUTO 0002"));
}

// "(Auto)": the code is given at save, the code edit is locked meanwhile and
// shows the code given afterwards, and "Ult. Código" follows.
TEST_F(TfrmCadProdutosTest, AnAutoCodedProductGetsItsCodeAtSave) {
    auto* f = Abrir();
    EXPECT_TRUE(f->tbIncluir->isVisible());
    Novo(f, QStringLiteral("SERVICO DE MONTAGEM"), "2");
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    EXPECT_FALSE(f->edtCodigo->isEnabled());
    EXPECT_FALSE(f->IncluindoCodigo());
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString());
    const QString codigo = f->Produtos().GetCodProduto();
    EXPECT_FALSE(codigo.isEmpty());
    EXPECT_EQ(f->edtCodigo->Text(), codigo);
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_EQ(f->edtUltCodigo->Text(), Consultar(QStringLiteral("select max(acodproduto) from produtos"))[0][0].toString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos where adescricao = 'SERVICO DE MONTAGEM'")), 1);
}

// Each refusal names the field as the screen labels it, brings its tab to the
// front and leaves the focus on it.
TEST_F(TfrmCadProdutosTest, TheSaveRefusesWhatTheProductCannotBe) {
    const char* const numerica = "Descrição inválida. Não é permitido uma descrição apenas numérica";
    const char* const semUnidade =
        "Informe ao menos uma unidade em \"Unidades de transformação\", na aba \"Unidades\".";
    const struct {
        const char* Descricao;
        const char* Tipo;
        bool ComUnidade;
        bool LinhaVazia;  // a unit row opened and left blank
        const char* Mensagem;
        const char* Foco;  // the field left with the focus
        const char* Aba;   // the tab in front afterwards, when the field is on one
    } casos[] = {
        {"123-456 / 7", "1", true, false, numerica, "edtDescricao", nullptr},
        {"", "1", true, false, "Informe a \"Descrição\" do produto.", "edtDescricao", nullptr},
        {"   ", "1", true, false, "Informe a \"Descrição\" do produto.", "edtDescricao", nullptr},
        {"1234 A", "1", true, false, "", nullptr, nullptr},
        {"PARAFUSO SEM UNIDADE", "1", false, false, semUnidade, "dbgProdutosUnidades", "Unidades"},
        {"PARAFUSO COM LINHA EM BRANCO", "1", false, true, semUnidade, "dbgProdutosUnidades", "Unidades"},
        {"MAO DE OBRA", "2", false, false, "", nullptr, nullptr},
        {"CONSERTO", "3", false, false, "", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        auto* f = Abrir();
        Caixas.Limpar();
        const int antes = Contar(QStringLiteral("select count(*) from produtos"));
        Novo(f, QString::fromLatin1(c.Descricao), c.Tipo);
        if (c.ComUnidade) NovaUnidade(f, "CX", 12);
        if (c.LinhaVazia) f->Dados().cdsProdutosUnidades.Append();
        f->PageControl1->setCurrentWidget(f->tsPrecos);
        Gravar(f);
        const bool gravado = *c.Mensagem == 0;
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos")), antes + (gravado ? 1 : 0));
        if (gravado) continue;
        EXPECT_EQ(Linha(f).State(), dsInsert);  // nothing the user typed is lost
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.Foco));
        if (c.Aba) {
            EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), QLatin1String(c.Aba));
        }
    }
}

// A product whose sale price was never typed is taken to the price on the
// "Preços" tab; a price cleared while typing is refused by the same name.
TEST_F(TfrmCadProdutosTest, AProductWithoutASalePriceIsTakenToThePricesTab) {
    auto* f = Abrir();
    f->AtualizarAcoes();
    f->actDataSetInsert->Execute();
    Definir(f, "ADESCRICAO", QStringLiteral("ALICATE"));
    Definir(f, "ASITUACAOTRIB", QStringLiteral("060"));
    Definir(f, "ALEGENDAALIQUOTA", QStringLiteral("F"));
    NovaUnidade(f, "CX", 12);
    f->edtPrecos[1]->SetText(QString());
    Caixas.Limpar();
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Informe o \"Preço Varejo AP\" do produto, na aba \"Preços\"."));
    EXPECT_EQ(f->PageControl1->currentWidget(), f->tsPrecos);
    EXPECT_EQ(QApplication::focusWidget(), f->edtPrecos[1]);
    EXPECT_EQ(Linha(f).State(), dsInsert);
    Definir(f, "NPRECOVENDA", 10);
    try {
        Definir(f, "NPRECOVENDA", QVariant());
        ADD_FAILURE() << "a cleared price was taken";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Campo requerido: (Preço Varejo AP)"));
    }
}

// A new product whose only price typed is "Preço Varejo AV": with no cost the
// "Preço Varejo AP" the sale takes stays 0,00, and the save asks before it
// stores a product that would be sold for nothing (No leaves the user on that
// price, nothing stored). With a cost the AP price follows and nobody is asked.
TEST_F(TfrmCadProdutosTest, AProductAtASalePriceOfZeroIsSavedOnlyWhenTheUserSaysSo) {
    const QString pergunta = QString::fromUtf8("O \"Preço Varejo AP\", o preço que a venda usa, está em 0,00: o "
                                               "produto seria vendido sem valor. Deseja gravar assim mesmo?");
    const struct {
        const char* Caso;
        double Custo;
        int Resposta;  // 0: no question
        bool Gravado;
    } casos[] = {
        {"sem custo, não", 0, IDNO, false},
        {"sem custo, sim", 0, IDYES, true},
        {"com custo", 5, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        auto* f = Abrir();
        f->AtualizarAcoes();
        f->actDataSetInsert->Execute();
        const QString descricao = QStringLiteral("ALICATE %1").arg(&c - casos + 1);
        Definir(f, "ADESCRICAO", descricao);
        Definir(f, "ASITUACAOTRIB", QStringLiteral("060"));
        Definir(f, "ALEGENDAALIQUOTA", QStringLiteral("F"));
        Definir(f, "NPRECOCUSTO", c.Custo);
        NovaUnidade(f, "UN", 1);
        f->PageControl1->setCurrentWidget(f->tsPrecos);
        f->edtPrecos[0]->setFocus();
        QTest::keyClicks(f->edtPrecos[0], QStringLiteral("15,00"));
        QTest::keyClick(f->edtPrecos[0], Qt::Key_Tab);
        EXPECT_EQ(Linha(f).FieldByName(QStringLiteral("NPRECOVENDALIQ")).AsCurrency(), Currency(15));
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        const int antes = Contar(QStringLiteral("select count(*) from produtos"));
        f->AtualizarAcoes();
        QTest::mouseClick(f->tbSalvar, Qt::LeftButton);
        EXPECT_EQ(Mensagem(), c.Resposta ? pergunta : QString());
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos")), antes + (c.Gravado ? 1 : 0));
        if (!c.Gravado) {
            EXPECT_EQ(Linha(f).State(), dsInsert);
            EXPECT_EQ(f->PageControl1->currentWidget(), f->tsPrecos);
            EXPECT_EQ(QApplication::focusWidget(), f->edtPrecos[1]);
            FotografarWidget(*f, QStringLiteral("fmCadProdutos_preco_zero"));
            continue;
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos where adescricao = '%1' and nprecovenda > 0")
                             .arg(descricao)),
                  c.Custo > 0 ? 1 : 0);
    }
}

TEST_F(TfrmCadProdutosTest, ARepeatedReferenceIsRefusedOrWarnedAsTheSettingsSay) {
    const char* const repetida = "Já existe um produto cadastrado com essa mesma referência";
    const struct {
        const char* Nome;
        const char* Parametros;
        const char* Estacao;
        const char* Referencia;
        const char* Mensagem;
        bool Gravado;
    } casos[] = {
        {"reference mode refuses", "lreferenciaoucodigo = 'T', permite_cad_ref_repet = 'F'", "", "REF-1",
         repetida, false},
        {"reference mode, repeats allowed", "lreferenciaoucodigo = 'T', permite_cad_ref_repet = 'T'", "", "REF-1", "",
         true},
        {"reference mode needs one", "lreferenciaoucodigo = 'T'", "", "",
         "Não é possível cadastrar um produto sem referência", false},
        {"code mode warns", "lreferenciaoucodigo = 'F'", "[Miscelaneas]\r\nAvisarReferenciaRepetida=1\r\n", "REF-1",
         repetida, true},
        {"code mode, warning off", "lreferenciaoucodigo = 'F'", "[Miscelaneas]\r\nAvisarReferenciaRepetida=0\r\n",
         "REF-1", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametro(QString::fromLatin1(c.Parametros));
        Estacao(c.Estacao);
        auto* f = Abrir();
        Caixas.Limpar();
        Digitar(f, QStringLiteral("0002"));
        Definir(f, "AREFERENCIA", QString::fromLatin1(c.Referencia));
        NovaUnidade(f, "CX", 12);
        Gravar(f);
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Consultar(QStringLiteral("select areferencia from produtos where acodproduto = '0002'"))[0][0]
                      .toString()
                      .trimmed(),
                  QString::fromLatin1(c.Gravado ? c.Referencia : "REF-2"));
        Executar(QStringLiteral("update produtos set areferencia = 'REF-2' where acodproduto = '0002'"));
        Executar(QStringLiteral("delete from produtos_unidades"));
    }
}

// A product with units, similar products and suppliers is written in one
// transaction and reads back the same; the lists get the generator's ids.
TEST_F(TfrmCadProdutosTest, TheProductAndItsListsSaveTogetherAndReloadTheSame) {
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("areferencia"), QStringLiteral("REF-3")}});
    Executar(QStringLiteral("alter sequence PRODUTOS_UNIDADES_IDGEN restart with 500"));
    auto* f = Abrir();
    Novo(f, QStringLiteral("ALICATE UNIVERSAL"));
    NovaUnidade(f, "kg", 0.5);
    NovaUnidade(f, "CX", 12);
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.FieldByName(QStringLiteral("ID")).AsInteger(), 2);  // provisional
    TClientDataSet& s = f->Dados().cdsSemelhantes;
    s.Append();
    s.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(QStringLiteral("REF-3"));
    EXPECT_EQ(s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).AsString(), QStringLiteral("0003"));
    s.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("Unidirecional"));
    s.Post();
    TClientDataSet& fo = f->Dados().cdsFornecedores;
    fo.Append();
    fo.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(1);
    EXPECT_EQ(fo.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString(), QStringLiteral("DISTRIBUIDORA UM"));
    EXPECT_EQ(fo.FieldByName(QStringLiteral("ID")).AsInteger(), -1);
    fo.Post();
    Gravar(f);
    ASSERT_EQ(Mensagem(), QString());
    const QString codigo = f->Produtos().GetCodProduto();
    const auto lido = [&](const char* Sql) {
        QStringList linhas;
        for (const auto& l : Consultar(QString::fromLatin1(Sql), {{QStringLiteral("c"), codigo}})) {
            QStringList v;
            for (const QVariant& x : l) v << x.toString().trimmed();
            linhas << v.join(u'|');
        }
        return linhas.join(u';');
    };
    EXPECT_EQ(lido("select unidade, fator_conv, id from produtos_unidades where acodproduto = :c order by id"),
              QStringLiteral("KG|0.5|501;CX|12|502"));
    EXPECT_EQ(lido("select acodproduto_semelhante, tipo from produtos_semelhantes where acodproduto = :c"),
              QStringLiteral("0003|U"));
    EXPECT_EQ(lido("select acodfornecedor, acodempresa from produtos_fornecedores where acodproduto = :c and id > 0"),
              QStringLiteral("1|1"));
    // Opened again, the lists show what was written.
    auto* g = Abrir();
    Digitar(g, codigo);
    EXPECT_EQ(g->Dados().cdsProdutosUnidades.RecordCount(), 2);
    EXPECT_EQ(g->Dados().cdsSemelhantes.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("PRODUTO 0003"));
    EXPECT_EQ(g->Dados().cdsFornecedores.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(g->edtNomeFornecedor->Text(), QString());  // the product's own supplier is not set
}

// A row the database refuses rolls the whole save back; the row and every
// list keep their changes, and a corrected save writes them all.
TEST_F(TfrmCadProdutosTest, ARefusedRowKeepsEveryChangePending) {
    Executar(QStringLiteral("alter table produtos_fornecedores add constraint ck_teste_forn check (acodfornecedor <> 2)"));
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    Definir(f, "ADESCRICAO", QStringLiteral("CHAVE ALTERADA"));
    NovaUnidade(f, "CX", 12);
    TClientDataSet& fo = f->Dados().cdsFornecedores;
    fo.Append();
    fo.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(2);
    fo.Post();
    EXPECT_ANY_THROW(f->actDataSetPost->OnExecute(*f->actDataSetPost));
    EXPECT_EQ(Consultar(QStringLiteral("select adescricao from produtos where acodproduto = '0001'"))[0][0].toString(),
              QStringLiteral("PRODUTO 0001"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_unidades")), 0);
    EXPECT_TRUE(f->ExistemAlteracoes());
    EXPECT_EQ(f->Dados().cdsProdutosUnidades.ChangeCount(), 1);
    EXPECT_EQ(fo.ChangeCount(), 1);
    EXPECT_EQ(f->Produtos().GetDescricao(), QStringLiteral("CHAVE ALTERADA"));
    // The user takes the refused supplier out and saves again.
    fo.Delete();
    Gravar(f);
    EXPECT_EQ(Consultar(QStringLiteral("select adescricao from produtos where acodproduto = '0001'"))[0][0].toString(),
              QStringLiteral("CHAVE ALTERADA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_unidades where acodproduto = '0001'")), 1);
}

TEST_F(TfrmCadProdutosTest, AFailingWmsRegistrationDoesNotStopTheSave) {
    Parametro(QStringLiteral("tem_integracao_wms = 'T', end_point_wms = 'http://127.0.0.1:9', api_key_wms = 'k'"));
    for (const QString& id : {QString(), QStringLiteral("wms-77")}) {
        SCOPED_TRACE(id.toStdString());
        CriarWmsConferenciaMercadoriasServicos = [id](const IConnectionSessionPtr&, const IConfigurationPtr&) {
            return std::make_shared<TWmsFalso>(id);
        };
        auto* f = Abrir();
        Caixas.Limpar();
        Novo(f, QStringLiteral("SERVICO ") + (id.isEmpty() ? QStringLiteral("SEM WMS") : id), "2");
        Gravar(f);
        const QString codigo = f->Produtos().GetCodProduto();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos where acodproduto = '%1'").arg(codigo)), 1);
        EXPECT_EQ(Consultar(QStringLiteral("select coalesce(product_id, '') from produtos where acodproduto = '%1'")
                                .arg(codigo))[0][0]
                      .toString()
                      .trimmed(),
                  id);
        if (id.isEmpty()) {
            EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Não foi possível cadastrar o produto no "
                                                                           "servidor WMS.\r\nErro: servidor fora do ar"),
                                                          QStringLiteral("Cadastro de Produto WMS"),
                                                          MB_OK | MB_ICONERROR}));
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty());
        }
    }
}

TEST_F(TfrmCadProdutosTest, TheUnitsListStoresUpperCaseAndRefusesBadRows) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TClientDataSet& u = f->Dados().cdsProdutosUnidades;
    NovaUnidade(f, "kg", 0.5);
    EXPECT_EQ(u.FieldByName(QStringLiteral("UNIDADE")).AsString(), QStringLiteral("KG"));
    EXPECT_EQ(u.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("QUILO"));
    EXPECT_EQ(Linha(f).State(), dsEdit);  // the list put the product into edit
    const struct {
        const char* Unidade;
        double Fator;
        const char* Mensagem;
    } casos[] = {
        {"kg", 1, "Esta unidade de medida já consta na lista."},
        {"ZZ", 1, "Unidade de medida não cadastrada."},
        {"CX", 0.00005, "O fator de conversão não pode ser menor ou igual a 0 (zero)"},
        {"CX", -1, "O fator de conversão não pode ser menor ou igual a 0 (zero)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Unidade);
        QString erro;
        try {
            NovaUnidade(f, c.Unidade, c.Fator);
        } catch (const Exception& E) {
            erro = E.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Mensagem));
        u.Cancel();
    }
    EXPECT_EQ(u.RecordCount(), 1);
}

TEST_F(TfrmCadProdutosTest, SimilarProductsAndSuppliersRefuseWhatCannotBeListed) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TClientDataSet& s = f->Dados().cdsSemelhantes;
    TClientDataSet& fo = f->Dados().cdsFornecedores;
    const auto erro = [](const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const Exception& E) {
            return E.Message();
        }
        return QString();
    };
    s.Append();
    EXPECT_EQ(s.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("B"));
    EXPECT_EQ(erro([&] { s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QStringLiteral("0001")); }),
              QString::fromUtf8("Não é possível fazer com que um produto seja semelhante dele mesmo."));
    EXPECT_EQ(erro([&] { s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QStringLiteral("77")); }),
              QString::fromUtf8("Produto não cadastrado."));
    // 2 becomes 0002 with four digits, and fills the row from that product.
    s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QStringLiteral("2"));
    EXPECT_EQ(s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).AsString(), QStringLiteral("0002"));
    EXPECT_EQ(s.FieldByName(QStringLiteral("AREFERENCIA")).AsString(), QStringLiteral("REF-2"));
    s.Post();
    s.Append();
    EXPECT_EQ(erro([&] { s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QStringLiteral("0002")); }),
              QString::fromUtf8("Este item já consta na lista de produtos semelhantes."));
    s.Cancel();

    fo.Append();
    EXPECT_EQ(erro([&] { fo.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(99); }),
              QString::fromUtf8("Fornecedor não cadastrado."));
    fo.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(2);
    fo.Post();
    fo.Append();
    EXPECT_EQ(erro([&] { fo.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(2); }),
              QString::fromUtf8("Este fornecedor já consta na lista de fornecedor do produto."));
    fo.Cancel();
}

// The keys each list column lets through; a null character is refused.
TEST(TfrmCadProdutos, KeysTypedInTheListGrids) {
    using L = TfrmCadProdutos;
    const struct {
        L::TListaProduto Lista;
        const char* Campo;
        char Tecla;
        int Digitos;
        char Aceita;  // 0: refused
    } casos[] = {
        {L::lpUnidades, "UNIDADE", 'k', 0, 'K'},
        {L::lpUnidades, "UNIDADE", '.', 0, ','},
        {L::lpUnidades, "DESCRICAO", '.', 0, ','},
        {L::lpUnidades, "FATOR_CONV", '5', 0, '5'},
        {L::lpUnidades, "FATOR_CONV", '.', 0, ','},
        {L::lpUnidades, "FATOR_CONV", ',', 0, ','},
        {L::lpUnidades, "FATOR_CONV", 'x', 0, 0},
        {L::lpUnidades, "FATOR_CONV", '-', 0, 0},
        {L::lpUnidades, "FATOR_CONV", '\b', 0, '\b'},
        {L::lpSemelhantes, "AREFERENCIA", 'r', 6, 'R'},
        {L::lpSemelhantes, "ACODPRODUTO_SEMELHANTE", 'a', 0, 'A'},
        {L::lpSemelhantes, "ACODPRODUTO_SEMELHANTE", 'a', 6, 0},
        {L::lpSemelhantes, "ACODPRODUTO_SEMELHANTE", '4', 6, '4'},
        {L::lpSemelhantes, "CLASS_FISCAL", '7', 6, '7'},
        {L::lpSemelhantes, "CLASS_FISCAL", '.', 6, 0},
        {L::lpSemelhantes, "CLASS_FISCAL", 'a', 6, 0},
        {L::lpSemelhantes, "CLASS_FISCAL", '\b', 6, '\b'},
        {L::lpSemelhantes, "ACODBARRAS", 'a', 6, 'a'},
        {L::lpFornecedores, "ACODFORNECEDOR", '3', 0, '3'},
        {L::lpFornecedores, "ACODFORNECEDOR", 'a', 0, 0},
        {L::lpFornecedores, "ACODFORNECEDOR", '-', 0, 0},
        {L::lpFornecedores, "ACODFORNECEDOR", '\r', 0, '\r'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Lista << " " << c.Campo << " " << c.Tecla);
        const QChar tecla = L::TeclaNaLista(c.Lista, QLatin1String(c.Campo), QLatin1Char(c.Tecla), c.Digitos);
        EXPECT_EQ(tecla, c.Aceita ? QChar(QLatin1Char(c.Aceita)) : QChar());
    }
}

TEST(TfrmCadProdutos, PriceWithoutIpi) {
    const struct {
        double ComIPI, Aliquota, Preco;
    } casos[] = {{110, 10, 100}, {100, 0, 100}, {10, 5, 9.52}, {1.05, 5, 1.00}, {12.345, 0, 12.34}};
    for (const auto& c : casos)
        EXPECT_EQ(TfrmCadProdutos::PrecoSemIPI(Currency(c.ComIPI), c.Aliquota), Currency(c.Preco)) << c.ComIPI;
}

// The six prices come from the base cost: the suggested cost when it is above
// the cost, else the cost; typing a price rewrites its margin and its pair.
TEST_F(TfrmCadProdutosTest, SalePricesComeFromTheBaseCost) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    const auto esperado = [&](int Tipo, double Custo) {
        ICalcPrecosPtr c;
        f->Produtos().PreencherParametrosCalculoPreco(Tipo, c);
        return Tipo == 0 || Tipo == 4 ? c->CalcularPrecoVendaSemDesconto(Currency(Custo))
                                      : c->CalcularPrecoVenda(Currency(Custo));
    };
    Definir(f, "NLUCRO", 30);
    Definir(f, "NLUCRO_A", 20);
    Definir(f, "NLUCRO2", 10);
    Definir(f, "NOUTROS", 5);
    for (const auto& [sugerido, base] : {std::pair{12.0, 12.0}, std::pair{0.0, 10.0}, std::pair{8.0, 10.0}}) {
        SCOPED_TRACE(sugerido);
        Definir(f, "NPRECOCUSTO", 10);
        Definir(f, "NPRECOSUGERIDO", sugerido);
        EXPECT_EQ(f->CustoBase(), Currency(base));
        f->RecalcularPrecosVenda();
        EXPECT_EQ(f->lblPrCustoBase->font().bold(), base == 12.0);
        EXPECT_EQ(f->lblPrecoCusto->font().bold(), base != 12.0);
        EXPECT_EQ(Linha(f).FieldByName(QStringLiteral("NPRECOVENDALIQ")).AsCurrency(), f->Produtos().GetPrecoVendaLiq());
        // The object's setters round the retail prices to the station's digits.
        EXPECT_NEAR(f->Produtos().GetPrecoA().ToDouble(), esperado(2, base).ToDouble(), 0.005);
        EXPECT_NEAR(Linha(f).FieldByName(QStringLiteral("NPRECOATACADO_AV")).AsFloat(), esperado(4, base).ToDouble(), 0.005);
    }
    EXPECT_EQ(f->edtVrDescontoVarejo->Text(),
              FormatFloat(QStringLiteral("#,##0.00"),
                          (f->Produtos().GetPrecoVenda() - f->Produtos().GetPrecoVendaLiq()).ToDouble()));
    // A typed retail cash price gives its margin and the instalment price; A stays.
    const Currency precoA = f->Produtos().GetPrecoA();
    Definir(f, "NPRECOVENDALIQ", 20);
    ICalcPrecosPtr c;
    f->Produtos().PreencherParametrosCalculoPreco(0, c);
    EXPECT_NEAR(f->Produtos().GetLucro(), c->CalcularMargem(Currency(10), Currency(20)), 1e-9);
    EXPECT_NEAR(Linha(f).FieldByName(QStringLiteral("NPRECOVENDA")).AsFloat(), esperado(1, 10).ToDouble(), 0.005);
    EXPECT_EQ(f->Produtos().GetPrecoA(), precoA);
    // A price of 0 sets its margin to 0 without the calculator.
    Definir(f, "NPRECO_B", 0);
    EXPECT_EQ(f->Produtos().GetLucroB(), 0);
}

// The cost simulation shows each part as the cost takes it, to four places
// with halves to even: 5 % of 10,025 is 0,50125, shown 0,5012 (through a
// double it read 0,5013, a tenth of a centavo the cost never had).
TEST_F(TfrmCadProdutosTest, TheCostSimulationShowsThePartsTheCostTakes) {
    const struct {
        const char* Campo;
        double Percentual, Fator;
        int Caixa;
        const char* Texto;
    } casos[] = {{"NIPI", 5, 1, 0, "0,5012"},
                 {"NICMSCOMPRA", 5, 1, 1, "0,5012"},
                 {"NICMSCOMPRA", 10, 0.5, 1, "0,5012"},
                 {"NICMSCOMPRA", 15, 0.5, 1, "0,7519"},
                 {"NFRETE", 5, 1, 2, "0,5012"},
                 {"NPERCCUSTOADIC", 1.5, 1, 7, "0,1504"}};
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        for (const char* campo : {"NIPI", "NICMSCOMPRA", "NFRETE", "NSEGURO", "NDESPESASACESSORIAS", "NPERCCUSTOADIC",
                                  "NPERCICMSFRETE"})
            Definir(f, campo, 0);
        Definir(f, "ALEGENDAALIQUOTA", QStringLiteral("T"));
        Definir(f, "ASITUACAOTRIB", QStringLiteral("000"));
        Definir(f, "NFATORREDUCAO_COMPRA", c.Fator);
        Definir(f, "BASE_CALCULO_PRECO", 10.025);
        Definir(f, c.Campo, c.Percentual);
        f->CalcularSimulacaoCusto();
        EXPECT_EQ(f->edtSimulacao[c.Caixa]->Text(), QLatin1String(c.Texto));
    }
}

// With no tax or expense of the company and a margin of 100 %, the
// percentages add up to 100: the calculator refuses the mark-up.
TEST_F(TfrmCadProdutosTest, MarkUpOfAHundredPercentIsRefused) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    Definir(f, "NPRECOCUSTO", 10);
    Definir(f, "NICMSVENDA", 0);
    Definir(f, "NCOMISVEND", 0);
    Linha(f).FieldByName(QStringLiteral("NLUCRO")).SetAsFloat(100);
    QString erro;
    try {
        f->RecalcularPrecosVenda();
    } catch (const Exception& E) {
        erro = E.Message();
    }
    EXPECT_EQ(erro, QString::fromUtf8("Mark-up resultou zero. Soma dos percentuais de cálculo próximos de 100%"));
}

// New products are drawn in the plain colour; a stored one lowered with a
// positive margin turns olive, raised blue, with a negative margin red.
TEST_F(TfrmCadProdutosTest, PriceEditsAreColouredAgainstTheStoredPrices) {
    auto* f = Abrir();
    Novo(f, QStringLiteral("NOVO PRODUTO"));
    f->ColorirPrecos();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(f->CorAtual(k), TCorPreco::Normal);
    f->actDataSetCancel->Execute();
    Digitar(f, QStringLiteral("0001"));
    Definir(f, "NLUCRO", 10);
    Definir(f, "NOUTROS", 0);
    const struct {
        double Preco;
        double Margem;
        TCorPreco Cor;
    } casos[] = {{9, 10, TCorPreco::Dourado}, {11, 10, TCorPreco::Azul}, {9, -5, TCorPreco::Vermelho}};
    for (const auto& c : casos) {
        Linha(f).FieldByName(QStringLiteral("NPRECOVENDA")).SetAsFloat(c.Preco);
        Linha(f).FieldByName(QStringLiteral("NLUCRO")).SetAsFloat(c.Margem);
        f->ColorirPrecos();
        EXPECT_EQ(f->CorAtual(1), c.Cor) << c.Preco << " " << c.Margem;
    }
}

// The answer of the GTIN registry fills what it brings and differs; an
// empty value leaves the field as it is.
TEST_F(TfrmCadProdutosTest, TheGtinAnswerFillsOnlyWhatItBrings) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TfrmCadProdutos::Servicos().ConsultarGTIN = [](const QString& Atual, IBundlePtr& Dados) {
        EXPECT_EQ(Atual, QString());
        auto b = std::make_shared<TBundle>();
        b->SetString(QStringLiteral("GTIN"), QStringLiteral("7891234567895"));
        b->SetString(QStringLiteral("xProd"), QString());
        b->SetString(QStringLiteral("NCM"), QStringLiteral("82054000"));
        Dados = b;
        return true;
    };
    Caixas.Responder(IDNO);
    f->ConsultarGTIN();
    EXPECT_EQ(Linha(f).State(), dsBrowse);  // No changes nothing
    Caixas.Responder(IDYES);
    f->ConsultarGTIN();
    EXPECT_EQ(f->Produtos().GetCodBarras(), QStringLiteral("7891234567895"));
    EXPECT_EQ(f->Produtos().GetClassFiscal(), QStringLiteral("82054000"));
    EXPECT_EQ(f->Produtos().GetDescricao(), QStringLiteral("PRODUTO 0001"));
    EXPECT_EQ(Linha(f).State(), dsEdit);  // nothing is saved until "Gravar"
}

TEST_F(TfrmCadProdutosTest, TaxSearchesWriteTheChosenCodeAndCheckTheirRights) {
    auto& s = TfrmCadProdutos::Servicos();
    const auto escolher = [](const char* Codigo) {
        return [Codigo](QString& C) {
            C = QLatin1String(Codigo);
            return true;
        };
    };
    s.PesquisarNCM = escolher("82055900");
    s.PesquisarCstIcms = escolher("010");
    s.PesquisarCstIpi = escolher("50");
    s.PesquisarANP = escolher("210203001");
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    const struct {
        TfrmCadProdutos::TPesquisaTributo Tipo;
        const char* Coluna;
        const char* Valor;
    } casos[] = {{TfrmCadProdutos::ptNCM, "CLASS_FISCAL", "82055900"},
                 {TfrmCadProdutos::ptCstIcms, "ASITUACAOTRIB", "010"},
                 {TfrmCadProdutos::ptCstIpi, "CST_IPI", "50"},
                 {TfrmCadProdutos::ptANP, "COD_ANP", "210203001"}};
    for (const auto& c : casos) {
        f->PesquisarTributo(c.Tipo);
        EXPECT_EQ(Linha(f).FieldByName(QLatin1String(c.Coluna)).AsString(), QLatin1String(c.Valor)) << c.Coluna;
    }
    // Without the query right of the NCM table the search does not open.
    GravarDireitos(9, "TTTTFT", QStringLiteral("TABELA_NCM"));
    Logar(9);
    s.PesquisarNCM = [](QString&) -> bool {
        ADD_FAILURE() << "the search opened";
        return false;
    };
    EXPECT_THROW(f->PesquisarTributo(TfrmCadProdutos::ptNCM), Exception);
}

TEST_F(TfrmCadProdutosTest, PackingSlipSectorsAreListedOnlyWithPackingSlips) {
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                            "('1', '0001', 1000, 3)"));
    for (const auto& [romaneio, setores] : {std::pair{"F", QStringLiteral("LOJA")},
                                            std::pair{"T", QStringLiteral("LOJA;TRANSITO")}}) {
        SCOPED_TRACE(romaneio);
        Parametro(QStringLiteral("permite_emissao_romaneio = '%1'").arg(QLatin1String(romaneio)));
        auto* f = Abrir();
        Digitar(f, QStringLiteral("0001"));
        QStringList nomes;
        TClientDataSet& e = f->Dados().cdsEstoque;
        for (e.First(); !e.Eof(); e.Next()) nomes << e.FieldByName(QStringLiteral("NOME")).AsString().trimmed();
        nomes.sort();
        EXPECT_EQ(nomes.join(u';'), setores);
    }
}

// The FCP rates live on the NCM row: typed on a product they put it into
// edit and are saved with it; out of 0..100 they are refused at once, and
// a product without a known NCM has no row to type into.
TEST_F(TfrmCadProdutosTest, FcpRatesAreSavedOnTheNcmRowWithTheProduct) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('82054000', 'CHAVES')"));
    Executar(QStringLiteral("update produtos set class_fiscal = '82054000' where acodproduto = '0001'"));
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TClientDataSet& fcp = f->Dados().cdsFCP;
    ASSERT_EQ(fcp.RecordCount(), 1);
    fcp.Edit();
    EXPECT_EQ(Linha(f).State(), dsEdit);
    EXPECT_THROW(fcp.FieldByName(QStringLiteral("PERC_FCP_CE")).SetAsFloat(150), Exception);
    fcp.FieldByName(QStringLiteral("PERC_FCP_CE")).SetAsFloat(2);
    fcp.Post();
    NovaUnidade(f, "CX", 12);
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Consultar(QStringLiteral("select perc_fcp_ce from tabela_ncm where codigo = '82054000'"))[0][0].toDouble(), 2);
    // Another NCM typed on the product reloads its (absent) row.
    Definir(f, "CLASS_FISCAL", QString());
    EXPECT_TRUE(fcp.IsEmpty());
    QString erro;
    try {
        fcp.Append();
    } catch (const Exception& E) {
        erro = E.Message();
    }
    EXPECT_EQ(erro, QStringLiteral("Erro: Informe um NCM válido e tente novamente"));
}

TEST_F(TfrmCadProdutosTest, TheScreenIsPhotographedOnEveryTab) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    NovaUnidade(f, "CX", 12);
    for (int i = 0; i < f->PageControl1->count(); ++i) {
        f->PageControl1->setCurrentIndex(i);
        FotografarWidget(*f, QStringLiteral("fmCadProdutos_%1").arg(i));
    }
}

// ---- Statistics, history, personalisation, photos ------------------------------------------

// "Ver Compras" lists the product's purchase lines of purchase notes that are
// neither cancelled nor "M", and "Abrir cadastro" opens the chosen note only
// with the right of NOTASCOMPRA.
TEST_F(TfrmCadProdutosTest, TheLastPurchasesListOnlyPurchaseNotes) {
    NovoTipoNota(1, "02");
    NovoTipoNota(2, "05");
    const QDateTime dia(QDate(2026, 3, 10), QTime(9, 0));
    const struct {
        int Id;
        const char* Tipo;
        int TipoNota;
        const char* Status;
    } notas[] = {{101, "E", 1, "E"}, {102, "E", 1, "C"}, {103, "E", 2, "E"}, {104, "S", 1, "E"}, {105, "E", 1, "M"}};
    int linha = 0;
    for (const auto& n : notas) {
        NovaNota(n.Id, n.Tipo, n.TipoNota, dia, {{QStringLiteral("astatus"), QLatin1String(n.Status)},
                                                 {QStringLiteral("acodfornecedor"), 1}, {QStringLiteral("serie"), 1}});
        NovaLinhaNota(++linha, n.Id, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), 3}, {QStringLiteral("aunidade"), QStringLiteral("CX")},
                       {QStringLiteral("npreco"), 7.5}});
    }
    NovaLinhaNota(++linha, 101, 2, QStringLiteral("0002"), {{QStringLiteral("nqtde"), 1}});
    int aberta = 0;
    TfrmCadProdutos::Servicos().AbrirNota = [&aberta](int Id) { aberta = Id; };
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0002"));
    f->actVerCompras->Execute();
    TClientDataSet& compras = f->Dados().cdsUltCompras;
    EXPECT_EQ(compras.RecordCount(), 1);
    Digitar(f, QStringLiteral("0001"));
    EXPECT_FALSE(compras.Active());  // the code edit starts over
    f->AtualizarAcoes();
    EXPECT_FALSE(f->actAbrirCadastroNF->isEnabled());
    f->actVerCompras->Execute();
    ASSERT_EQ(compras.RecordCount(), 1);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("ID")).AsInteger(), 101);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString().trimmed(), QStringLiteral("DISTRIBUIDORA UM"));
    EXPECT_EQ(compras.FieldByName(QStringLiteral("NPRECO")).DisplayText(), QStringLiteral("7,50"));
    f->AtualizarAcoes();
    EXPECT_TRUE(f->actAbrirCadastroNF->isEnabled());
    GravarDireitos(9, "FFFFFF", QStringLiteral("NOTASCOMPRA"));
    Logar(9);
    EXPECT_THROW(f->AbrirCadastroNF(), ESecurityError);
    EXPECT_EQ(aberta, 0);
    GravarDireitos(9, "TTTTTT", QStringLiteral("NOTASCOMPRA"));
    Logar(9);
    f->AbrirCadastroNF();
    EXPECT_EQ(aberta, 101);
    // "Mais..." opens the statistics of the code shown.
    QString estatisticas;
    TfrmCadProdutos::Servicos().ExibirEstatisticas = [&estatisticas](const QString& C) { estatisticas = C; };
    f->actEstatisticasProduto->Execute();
    EXPECT_EQ(estatisticas, QStringLiteral("0001"));
}

// The price history shows one row per change event, "-" for a price the
// event left alone; the change history names the column or says "#N/D".
TEST_F(TfrmCadProdutosTest, TheHistoriesShowWhatEachChangeTouched) {
    const int produto = Consultar(QStringLiteral("select id from produtos where acodproduto = '0001'"))[0][0].toInt();
    const struct {
        int Id;
        const char* Campo;
        double Anterior;
        int Tipo;
        const char* Hora;
    } linhas[] = {{1, "NPRECOVENDA", 9.9, 1, "10:00:00"},
                  {2, "NPRECOSUGERIDO", 4.5, 1, "10:00:00"},
                  {3, "ADESCRICAO", 0, 0, "11:00:00"},
                  {4, "XPTO", 0, 9, "12:00:00"}};
    for (const auto& l : linhas)
        Executar(QStringLiteral("insert into produtos_historico (id, produto_id, dmodificacao, vr_anterior, campo, hora, "
                                "aobservacao, acodusuario, sestacao, tipo) values (:i, :p, '2026-03-10', :v, :c, :h, "
                                "'', 9, 1, :t)"),
                 {{QStringLiteral("i"), l.Id}, {QStringLiteral("p"), produto}, {QStringLiteral("v"), l.Anterior},
                  {QStringLiteral("c"), QLatin1String(l.Campo)}, {QStringLiteral("h"), QLatin1String(l.Hora)},
                  {QStringLiteral("t"), l.Tipo}});
    for (const char* auditar : {"F", "T"}) {
        Parametro(QStringLiteral("auditar_alt_precos_produto = '%1'").arg(QLatin1String(auditar)));
        auto* f = Abrir();
        EXPECT_EQ(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->tsHistoricos)), *auditar == 'T');
    }
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TClientDataSet& precos = f->Dados().cdsHistoricoPreco;
    ASSERT_EQ(precos.RecordCount(), 1);
    const auto texto = [&](const char* Campo) { return precos.FieldByName(QLatin1String(Campo)).DisplayText(); };
    EXPECT_EQ(texto("NPRECOVENDA"), QStringLiteral("9,90"));
    EXPECT_EQ(texto("NPRECOVENDALIQ"), QStringLiteral("-"));
    EXPECT_EQ(texto("NPRECOCOMPRA_NF"), QStringLiteral("-"));
    EXPECT_EQ(texto("NPRECOSUGERIDO"), QStringLiteral("4,50"));
    EXPECT_EQ(texto("NPRECOCOMPRA_NF_IPI"), QString());
    EXPECT_EQ(texto("DESC_TIPO").trimmed(), QString::fromUtf8("Atualização de Preços"));
    TClientDataSet& outras = f->Dados().cdsHistorico;
    QStringList vistas;
    for (outras.First(); !outras.Eof(); outras.Next())
        vistas << outras.FieldByName(QStringLiteral("DESC_CAMPO")).AsString().trimmed() + u'/' +
                      outras.FieldByName(QStringLiteral("DESC_TIPO")).AsString().trimmed();
    EXPECT_EQ(vistas.join(u';'), QString::fromUtf8("#N/D/#N/D;Descrição/Alteração no Cadastro"));
    f->PageControl1->setCurrentWidget(f->tsHistoricos);
    FotografarWidget(*f, QStringLiteral("fmCadProdutos_historicos"));
    // Another product has no history.
    Digitar(f, QStringLiteral("0002"));
    EXPECT_TRUE(precos.IsEmpty());
    EXPECT_TRUE(outras.IsEmpty());
}

TEST_F(TfrmCadProdutosTest, PersonalisationShowsItsOwnFields) {
    const struct {
        int Cliente;
        bool UltCompra, Fortes, Atlz;
    } casos[] = {{0, false, false, false}, {4, true, false, false},  {27, false, true, false},
                 {33, false, true, false}, {16, false, false, true}, {32, false, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cliente);
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.Cliente));
        auto* f = Abrir();
        EXPECT_EQ(f->pnlUltCompraVenda->isVisibleTo(f), c.UltCompra);
        EXPECT_EQ(f->pnlCodFortes->isVisibleTo(f), c.Fortes);
        EXPECT_EQ(f->chkUpdated->isVisibleTo(f), c.Atlz);
        EXPECT_FALSE(f->chkLote->isVisibleTo(f));  // the production module needs its menu right too
    }
}

// F3 on the agregado: a value in reais becomes the percentage of the
// purchase price; without a purchase price there is none.
TEST_F(TfrmCadProdutosTest, TheAgregadoInReaisBecomesAPercentage) {
    const struct {
        double Compra, Valor;
        const char* Percentual;  // null: refused
    } casos[] = {{50, 5, "10"}, {30, 1, "3.33"}, {80, 0, "0"}, {0, 5, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Compra);
        auto* f = Abrir();
        Digitar(f, QStringLiteral("0001"));
        Definir(f, "NPRECOCOMPRA", c.Compra);
        Definir(f, "NAGREGADO", 7);
        if (!c.Percentual) {
            EXPECT_THROW(f->InformarAgregado(Currency(c.Valor)), uAppCore::EValidationError);
            EXPECT_EQ(Linha(f).FieldByName(QStringLiteral("NAGREGADO")).AsFloat(), 7);
            continue;
        }
        f->InformarAgregado(Currency(c.Valor));
        EXPECT_EQ(QString::number(Linha(f).FieldByName(QStringLiteral("NAGREGADO")).AsFloat()), QLatin1String(c.Percentual));
    }
}

// The NCM typed on a similar product: a bad length is refused, an unknown
// code is offered to the simplified registry and must exist afterwards, and a
// company of the normal regime must give one unless allowed (then asked).
TEST_F(TfrmCadProdutosTest, TheSimilarProductsNcmIsCheckedRowByRow) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('82054000', 'CHAVES')"));
    Executar(QStringLiteral("update produtos set class_fiscal = '82054000'"));
    const char* const normal = "Atenção! Empresas do regime de tributação Normal precisam informar o código NCM, pois "
                               "essa informação e necessária para gerar o SPED.";
    const struct {
        const char* Nome;
        const char* Ncm;
        const char* Regime;
        const char* SemNcm;
        int Resposta;          // to the question asked, 0: none
        bool Cadastra;         // the simplified registry writes the code
        const char* Mensagem;  // of the exception; "" accepted; "abort" silently refused
    } casos[] = {
        {"7 digits", "8205400", "1", "F", 0, false, "Código NCM inválido"},
        {"known", "82054000", "1", "F", 0, false, ""},
        {"unknown, registry refused", "84672201", "1", "F", IDNO, false, "Código NCM não cadastrado."},
        {"unknown, registered now", "84672202", "1", "F", IDYES, true, ""},
        {"empty, simple regime", "", "1", "F", 0, false, ""},
        {"empty, normal regime", "", "3", "F", 0, false, normal},
        {"null, normal regime allowed", "", "3", "T", 0, false, ""},
        {"blank, normal regime allowed, No", "  ", "3", "T", IDNO, false, "abort"},
        {"blank, normal regime allowed, Yes", "  ", "3", "T", IDYES, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update cademp set crt = :r"), {{QStringLiteral("r"), QLatin1String(c.Regime)}});
        FEmpresas->FindByKey(QStringLiteral("1"));
        Parametro(QStringLiteral("pode_cad_prod_sem_ncm = '%1'").arg(QLatin1String(c.SemNcm)));
        QString oferecido;
        TfrmCadProdutos::Servicos().CadastrarNCM = [&](const QString& Ncm, const QString& Produto) {
            oferecido = Ncm + u'/' + Produto;
            if (c.Cadastra)
                Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values (:c, 'NOVO')"),
                         {{QStringLiteral("c"), Ncm}});
        };
        auto* f = Abrir();
        Digitar(f, QStringLiteral("0001"));
        TClientDataSet& s = f->Dados().cdsSemelhantes;
        s.Append();
        s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QStringLiteral("0002"));
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        QString erro;
        try {
            s.FieldByName(QStringLiteral("CLASS_FISCAL")).SetAsString(QLatin1String(c.Ncm));
        } catch (const EAbort&) {
            erro = QStringLiteral("abort");
        } catch (const Exception& E) {
            erro = E.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(!oferecido.isEmpty(), c.Cadastra);
        if (c.Cadastra) { EXPECT_EQ(oferecido, QStringLiteral("84672202/0001")); }
        if (c.Resposta && QByteArray(c.Ncm).startsWith("8467")) {
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("NCM não cadastrado, deseja cadastrá-lo agora?"));
        }
        s.Cancel();
    }
}

// At save, one question for the whole list however many rows differ; a row
// posted with another NCM asks on its own.
TEST_F(TfrmCadProdutosTest, OneNcmQuestionAtSave) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('82054000', 'CHAVES')"));
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('73181500', 'PARAFUSOS')"));
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("class_fiscal"), QStringLiteral("73181500")}});
    Executar(QStringLiteral("update produtos set class_fiscal = '73181500' where acodproduto = '0002'"));
    Executar(QStringLiteral("update produtos set class_fiscal = '82054000' where acodproduto = '0001'"));
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TClientDataSet& s = f->Dados().cdsSemelhantes;
    for (const char* codigo : {"0002", "0003"}) {
        Caixas.Limpar();
        Caixas.Responder(IDYES);
        s.Append();
        s.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetAsString(QLatin1String(codigo));
        s.Post();
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Atenção! O NCM do produto semelhante informado é diferente "
                                                           "do NCM do produto principal. Deseja continuar?"));
    }
    NovaUnidade(f, "CX", 1);
    Caixas.Limpar();
    Caixas.Responder(IDNO);
    Gravar(f);
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Atenção! Existem produtos semelhantes com NCM diferente do NCM "
                                                       "do produto principal. Deseja continuar?"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_semelhantes")), 0);
    EXPECT_TRUE(f->ExistemAlteracoes());
    Caixas.Limpar();
    Caixas.Responder(IDYES);
    Gravar(f);
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_semelhantes where acodproduto = '0001'")), 2);
}

// The suppliers list: its own F3 (with the right of FORNECEDORES) and its
// titles sorting ascending, descending, ascending.
// Typing into the similar products' grid: the reference in upper case, the NCM
// digits only, whatever the cell editor would have taken.
TEST_F(TfrmCadProdutosTest, TheSimilarProductsGridFiltersTypedKeys) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    f->Dados().cdsSemelhantes.Append();
    const struct {
        int Coluna;
        const char* Digitado;
        const char* Editado;
    } casos[] = {{1, "ref-2", "REF-2"}, {4, "8471.30a12", "84713012"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        for (QWidget* w = f->dbgSemelhantes; w; w = w->parentWidget())
            if (auto* paginas = qobject_cast<QStackedWidget*>(w->parentWidget())) paginas->setCurrentWidget(w);
        f->dbgSemelhantes->setFocus();
        f->dbgSemelhantes->setCurrentIndex(f->dbgSemelhantes->model()->index(0, c.Coluna));
        const QString texto = QLatin1String(c.Digitado);
        QTest::keyClicks(f->dbgSemelhantes, texto.left(1));  // opens the cell editor with the key
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, texto.mid(1));
        EXPECT_EQ(editor->text(), QLatin1String(c.Editado));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// The fiscal-printer rate shows its code and percentage; a rate registered
// while the registry stays open is offered once the registry is active again.
TEST_F(TfrmCadProdutosTest, TheFiscalPrinterRatesAreReadAgainOnActivation) {
    Executar(QStringLiteral("insert into aliquotas (aliquota, percentual) values ('01', 18)"));
    Executar(QStringLiteral("update produtos set aposicaoaliquota = '01' where acodproduto = '0001'"));
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    EXPECT_EQ(f->dlcbAliquotas->currentText(), QStringLiteral("01 - 18,00"));
    Executar(QStringLiteral("insert into aliquotas (aliquota, percentual) values ('02', 7.5)"));
    EXPECT_EQ(f->dlcbAliquotas->findText(QStringLiteral("02 - 7,50")), -1);
    QWidget outra;
    ASSERT_TRUE(QdTeste::Ativar(&outra));
    ASSERT_TRUE(QdTeste::Ativar(f));
    EXPECT_GE(f->dlcbAliquotas->findText(QStringLiteral("02 - 7,50")), 0);
    EXPECT_EQ(f->dlcbAliquotas->currentText(), QStringLiteral("01 - 18,00"));
}

TEST_F(TfrmCadProdutosTest, TheSuppliersListSearchesAndSortsItself) {
    NovoFornecedor(3, QStringLiteral("ATACADO TRES"));
    QString proximo;
    TfrmCadProdutos::Servicos().PesquisarFornecedor = [&proximo](QString& Codigo) {
        Codigo = proximo;
        return true;
    };
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    TClientDataSet& fo = f->Dados().cdsFornecedores;
    for (const char* codigo : {"1", "3", "2"}) {
        proximo = QLatin1String(codigo);
        if (EmEdicao(fo)) fo.Post();
        fo.Append();
        f->PesquisarNaLista(f->dbgFornecedores, QStringLiteral("ACODFORNECEDOR"));
        EXPECT_EQ(fo.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsString(), QLatin1String(codigo));
    }
    fo.Post();
    EXPECT_EQ(Linha(f).State(), dsEdit);
    const auto nomes = [&] {
        QStringList n;
        for (fo.First(); !fo.Eof(); fo.Next()) n << fo.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString().trimmed().left(3);
        return n.join(u',');
    };
    TColumn& nome = f->dbgFornecedores->Columns()[1];
    for (const auto& [ordem, marca] : {std::pair{"ATA,DIS,DIS", smUp}, std::pair{"DIS,DIS,ATA", smDown},
                                       std::pair{"ATA,DIS,DIS", smUp}}) {
        f->OrdenarFornecedores(nome);
        EXPECT_EQ(nomes(), QLatin1String(ordem));
        EXPECT_EQ(f->dbgFornecedores->SortMarker(nome), marca);
    }
    EXPECT_EQ(f->dbgFornecedores->SortMarker(f->dbgFornecedores->Columns()[0]), smNone);
    // Without the right of FORNECEDORES the search does not open.
    GravarDireitos(9, "FFFFFF", QStringLiteral("FORNECEDORES"));
    Logar(9);
    EXPECT_THROW(f->PesquisarNaLista(f->dbgFornecedores, QStringLiteral("ACODFORNECEDOR")), Exception);
}

// The photos panel against the fake image server: products 0001 linked to
// "p1" (one picture there) and 0002 with no link.
class TfrmCadProdutosFotosTest : public TServidorFotosBase<TfrmCadProdutosTest> {
protected:
    TfrmCadProdutosFotosTest() {
        Executar(QStringLiteral("update produtos set product_id = 'p1' where acodproduto = '0001'"));
        Servir(QStringLiteral("p1"), 1, Jpeg(Qt::red));
        Configurar(QString());
    }
    void Configurar(const QString& Mais) {
        Parametro(QStringLiteral("tem_integracao_wms = 'T', usa_fotos_servidor_wms = 'T', api_key_wms = 'k1', "
                                 "end_point_wms = :e") + Mais,
                  {{QStringLiteral("e"), Servidor.Endereco()}});
        ApontarPara(Servidor.Endereco());
    }
    QString Link(const char* Codigo) {
        return Consultar(QStringLiteral("select coalesce(product_id, '') from produtos where acodproduto = :c"),
                         {{QStringLiteral("c"), QLatin1String(Codigo)}})[0][0]
            .toString()
            .trimmed();
    }
    // The server's answer to a product look-up: the ids given, in order.
    void Produtos(const QStringList& Ids) {
        QStringList itens;
        for (const QString& id : Ids) itens << QStringLiteral(R"({"id":"%1"})").arg(id);
        Servidor.Rota("GET", "/api/v1/products",
                      QdTeste::TRespostaHttp::Json(200, (R"({"data":[)" + itens.join(u',') + "]}").toUtf8()));
    }
    static QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const Exception& E) {
            return E.Message();
        }
        return QString();
    }
};

TEST_F(TfrmCadProdutosFotosTest, ALinkedProductShowsItsThumbnailsAndRelinksOnlyANewId) {
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    EXPECT_TRUE(f->fmeThumbnails->Carregada(1));
    EXPECT_TRUE(f->FotosCarregadas());
    f->AtualizarAcoes();
    EXPECT_TRUE(f->actViewImagesFull->isEnabled());
    int vista = 0;
    TfrmCadProdutos::Servicos().ExibirFotos = [&vista](const TProductImageData& D, int Indice) {
        EXPECT_EQ(D.ProductId, QStringLiteral("p1"));
        vista = Indice;
    };
    f->actViewImagesFull->Execute();
    EXPECT_EQ(vista, 1);
    EXPECT_FALSE(f->VincularProductId(QStringLiteral("p1")));
    EXPECT_TRUE(f->VincularProductId(QStringLiteral("p9")));
    EXPECT_EQ(Link("0001"), QStringLiteral("p9"));
    EXPECT_EQ(Erro([&] { f->VincularProductId(QStringLiteral("  ")); }),
              QString::fromUtf8("Não foi possível vincular o ProductId do servidor de fotos ao produto. ProductId não "
                                "informado"));
    // A product without a link shows nothing and cannot be viewed.
    Digitar(f, QStringLiteral("0002"));
    EXPECT_FALSE(f->fmeThumbnails->Carregada(1));
    f->AtualizarAcoes();
    EXPECT_FALSE(f->actViewImagesFull->isEnabled());
    // Without any photo setting the actions say so.
    Parametro(QStringLiteral("tem_integracao_wms = 'F', usa_fotos_servidor_wms = 'F'"));
    EXPECT_EQ(Erro([&] { f->LimparCache(); }),
              QString::fromUtf8("O servidor WMS de fotos não foi configurado corretamente. Verifique e tente novamente"));
}

// "Limpar Cache" drops the link and asks the server again by the product's
// key: an id it knows is linked, none leaves the product unlinked.
TEST_F(TfrmCadProdutosFotosTest, ClearingTheCacheAsksTheServerForTheLinkAgain) {
    const QString arquivo = Cache(QStringLiteral("p1/1_thumbnail.json"));
    auto* f = Abrir();
    Digitar(f, QStringLiteral("0001"));
    ASSERT_TRUE(QFile::exists(arquivo));
    Produtos({QStringLiteral("p1")});
    f->LimparCache();
    EXPECT_EQ(Link("0001"), QStringLiteral("p1"));
    EXPECT_TRUE(f->fmeThumbnails->Carregada(1));  // loaded again from the server
    Produtos({});
    EXPECT_EQ(Erro([&] { f->LimparCache(); }),
              QString::fromUtf8("Não foi possível vincular o ProductId do servidor de fotos ao produto. ProductId não "
                                "informado"));
    EXPECT_EQ(Link("0001"), QString());
    EXPECT_FALSE(QFile::exists(arquivo));
}

// With a shared photo server the link follows the head store's code, only
// the head store edits photos, and the save links with the row.
TEST_F(TfrmCadProdutosFotosTest, ASharedServerLinksThroughTheHeadStoresCode) {
    Configurar(QStringLiteral(", usa_servidor_fotos_compart = 'T'"));
    auto* f = Abrir();
    EXPECT_FALSE(f->PodeEditarFotos());
    EXPECT_TRUE(f->edtCodigoMatriz->isVisibleTo(f));
    EXPECT_TRUE(f->edtCodigoMatriz->isEnabled());
    Digitar(f, QStringLiteral("0002"));
    f->AtualizarAcoes();
    EXPECT_FALSE(f->actEditImages->isEnabled());
    Definir(f, "ACODPRODUTO_MATRIZ", QStringLiteral("M-10"));
    EXPECT_EQ(Erro([&] { f->VincularFotosMatriz(); }),
              QString::fromUtf8("Salve as alterações realizadas e tente novamente"));
    Produtos({QStringLiteral("m10")});
    NovaUnidade(f, "CX", 1);
    Caixas.Limpar();
    Gravar(f);  // the save links without asking for a save first
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Link("0002"), QStringLiteral("m10"));
    // A code the server does not know unlinks the product and says so.
    Produtos({});
    EXPECT_EQ(Erro([&] { f->VincularFotosMatriz(); }),
              QString::fromUtf8("Vinculação indisponível! Código M-10 não localizado no servidor de fotos."));
    EXPECT_EQ(Link("0002"), QString());
    Produtos({QStringLiteral("m11")});
    f->VincularFotosMatriz();
    EXPECT_EQ(Link("0002"), QStringLiteral("m11"));
}
