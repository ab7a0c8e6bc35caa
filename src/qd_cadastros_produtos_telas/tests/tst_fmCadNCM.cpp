#include "BancoCadastrosProdutos.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmNCM.h>
#include <fmCadNCM.h>
#include <fmDlgCadNCMSimplificado.h>
#include <fmDlgLigarClassFiscalProduto.h>
#include <fmDlgPesquisaCodigoNCM.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QComboBox>
#include <QTabWidget>

namespace tst_fmCadNCM_impl {

struct TAcessoCadNCM : TfrmCadNCM {
    using TfrmCadNCM::edtCodigoExit;
    using TfrmCadNCM::Gravar;
    using TfrmCadNCM::Incluir;
};

class TCadNCMTest : public TBancoCadastrosProdutos {
protected:
    TCadNCMTest() {
        Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, codigo_cst_pis, codigo_cst_cofins, "
                                "codigo_cst_pis_entrada, codigo_cst_cofins_entrada, perc_pis, perc_cofins) values "
                                "('73181500', 'PARAFUSOS', '01', '01', '50', '50', 0, 0)"));
        Executar(QString::fromUtf8("insert into class_trib_ibs_cbs (codigo, descricao) values ('000001', "
                                   "'Situações tributadas integralmente pelo IBS e CBS.')"));
        for (const char* c : {"('01', 'Operação Tributável')", "('04', 'Monofásica')", "('49', 'Outras de Saída')",
                              "('50', 'Com Crédito')", "('98', 'Outras de Entrada')"})
            Executar(QStringLiteral("insert into cst_pis_cofins (codigo, descricao) values ") + QString::fromUtf8(c));
        Executar(QString::fromUtf8("insert into tbl_cst_ibs_cbs (codigo, descricao) values ('000', 'Tributação integral')"));
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('TABELA_NCM', 'NCM')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (7, 'TABELA_NCM')"));
        Direitos("TTTTTT", 7);
    }
    QString Ncm(const char* Coluna, const char* Codigo) {
        return Consultar(QStringLiteral("select %1 from tabela_ncm where codigo = :c").arg(QLatin1String(Coluna)),
                         {{QStringLiteral("c"), QLatin1String(Codigo)}})
            .value(0)
            .value(0)
            .toString();
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmCadNCM_impl

using namespace tst_fmCadNCM_impl;

// A code typed and left loads its record with the situation lists and the
// classification's description; a change is saved.
TEST_F(TCadNCMTest, RegistryLoadsACodeAndSavesItsChanges) {
    std::unique_ptr<TfrmCadNCM> tela(TfrmCadNCM::Exibir(QStringLiteral("73181500")));
    EXPECT_EQ(tela->Caption(), QStringLiteral("Cadastro de NCM"));
    EXPECT_EQ(tela->pgcPaginas->currentWidget(), tela->tabSaida);
    EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("73181500"));
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("PARAFUSOS"));
    EXPECT_EQ(tela->dlcbCSTPis->currentText(), QString::fromUtf8("01 - Operação Tributável"));
    EXPECT_EQ(tela->dlcbCSTPisEntrada->currentText(), QString::fromUtf8("50 - Com Crédito"));
    EXPECT_EQ(tela->dlcbCSTPis->count(), 3);  // outbound only: 01 to 49 and 99
    EXPECT_FALSE(tela->edtNatReceitaPis->isEnabled());

    TDataSet& ds = tela->NCM()->GetDataSet();
    ds.Edit();
    ds.FieldByName(QStringLiteral("CLASS_TRIB_IBS_CBS")).SetAsString(QStringLiteral("000001"));
    EXPECT_EQ(tela->lblDescrClassTrib->text(), QString::fromUtf8("Situações tributadas integralmente pelo IBS e CBS."));
    ds.FieldByName(QStringLiteral("CLASS_TRIB_IBS_CBS")).SetAsString(QStringLiteral("999999"));
    EXPECT_EQ(tela->lblDescrClassTrib->text(), QString::fromUtf8("(NÃO CADASTRADO)"));
    ds.FieldByName(QStringLiteral("CODIGO_CST_PIS")).SetAsString(QStringLiteral("04"));
    EXPECT_TRUE(tela->edtNatReceitaPis->isEnabled());
    ds.FieldByName(QStringLiteral("NAT_RECEITA_PIS")).SetAsString(QStringLiteral("101"));
    ds.FieldByName(QStringLiteral("PERC_FCP_RJ")).SetAsFloat(2);
    ds.FieldByName(QStringLiteral("CST_IBS_CBS")).SetAsString(QStringLiteral("000"));
    tela->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Ncm("codigo_cst_pis", "73181500"), QStringLiteral("04"));
    EXPECT_EQ(Ncm("nat_receita_pis", "73181500"), QStringLiteral("101"));
    EXPECT_EQ(Ncm("perc_fcp_rj", "73181500"), QStringLiteral("2"));
    EXPECT_EQ(Ncm("class_trib_ibs_cbs", "73181500"), QStringLiteral("999999"));  // unknown, not blocking
    EXPECT_EQ(Ncm("cst_ibs_cbs", "73181500"), QStringLiteral("000"));
}

// A new code is typed, never generated; a refused rule keeps the record in
// edit with nothing written.
TEST_F(TCadNCMTest, ANewCodeIsTypedAndABadOneIsRefused) {
    std::unique_ptr<TfrmCadNCM> tela(TfrmCadNCM::Exibir(QString()));
    auto* acesso = static_cast<TAcessoCadNCM*>(tela.get());
    (acesso->*&TAcessoCadNCM::Incluir)();
    EXPECT_TRUE(tela->edtCodigo->isEnabled());
    EXPECT_TRUE(tela->edtCodigo->Text().isEmpty());
    tela->edtCodigo->SetText(QStringLiteral("1234567"));
    TDataSet& ds = tela->NCM()->GetDataSet();
    ds.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("SETE DIGITOS"));
    ds.FieldByName(QStringLiteral("CODIGO_CST_PIS_ENTRADA")).SetAsString(QStringLiteral("50"));
    ds.FieldByName(QStringLiteral("CODIGO_CST_COFINS_ENTRADA")).SetAsString(QStringLiteral("50"));
    tela->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Código do NCM inválido.\r\nFormatos válidos: 99, 99999999 ou 99999999-9 para importados"));
    EXPECT_TRUE(EmEdicao(ds));
    EXPECT_EQ(Ncm("count(*)", "1234567"), QStringLiteral("0"));

    Caixas.Limpar();
    tela->edtCodigo->SetText(QStringLiteral("12345678-9"));
    tela->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Ncm("descricao", "12345678-9"), QStringLiteral("SETE DIGITOS"));
    EXPECT_EQ(tela->edtCodigo->Text(), QStringLiteral("12345678-9"));
}

// Without the query right the registry does not open.
TEST_F(TCadNCMTest, TheRegistryNeedsTheQueryRight) {
    Direitos("TTTTFT", 7);
    try {
        TfrmCadNCM::Exibir(QStringLiteral("73181500"));
        FAIL() << "opened";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Acesso negado"));
    }
}

// The simplified registry stores the new NCM with every list it edits, the
// inbound natures of revenue included, and links the product as asked.
TEST_F(TCadNCMTest, SimplifiedRegistryStoresEveryChoiceAndLinksTheProduct) {
    NovoProduto(QStringLiteral("500"), {{QStringLiteral("class_fiscal"), QVariant()}});
    NovoProduto(QStringLiteral("501"), {{QStringLiteral("class_fiscal"), QStringLiteral("73181500")}});
    NovoProduto(QStringLiteral("502"), {{QStringLiteral("class_fiscal"), QStringLiteral("73181500")}});
    const struct {
        const char* Produto;
        const char* Ncm;
        int Resposta;  // 0: no question
        const char* Ligado;
    } casos[] = {
        {"500", "84672100", 0, "84672100"},           // no NCM yet: filled
        {"501", "84672200", IDYES, "84672200"},       // replaced when the user says so
        {"502", "84672201", IDNO, "73181500"},        // kept otherwise
        {"503", "84672202", 0, nullptr},              // no such product
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Produto);
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        TFormPtr<TfrmDlgCadNCMSimplificado> d(TForm::Create<TfrmDlgCadNCMSimplificado>());
        d->NCM()->FieldByName(QStringLiteral("CODIGO")).SetAsString(QLatin1String(c.Ncm));
        d->SetCodigoProduto(QLatin1String(c.Produto));
        d->edtDescricao->setFocus();
        d->NCM()->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("FURADEIRAS"));
        auto escolher = [](QComboBox* Lista, const char* Valor) {
            Lista->setCurrentIndex(Lista->findData(QLatin1String(Valor)));
        };
        escolher(d->cboCSTPisEntrada, "50");
        escolher(d->cboCSTCofinsEntrada, "98");
        escolher(d->cboCSTPis, "04");
        escolher(d->cboCSTCofins, "49");
        escolher(d->cboNatPisEntrada, "027");
        escolher(d->cboNatCofinsEntrada, "343");
        escolher(d->cboNatPis, "135");
        d->Gravar();
        EXPECT_EQ(Caixas.Caixas().size(), c.Resposta ? 1 : 0);
        if (c.Resposta) {
            EXPECT_EQ(Caixas.Ultima().Texto,
                      QString::fromUtf8("Já existe um NCM ligado ao produto: %1, deseja substituí-lo por: %2?")
                          .arg(QLatin1String(c.Produto), QLatin1String(c.Ncm)));
        }
        EXPECT_EQ(Ncm("codigo_cst_pis_entrada", c.Ncm), QStringLiteral("50"));
        EXPECT_EQ(Ncm("codigo_cst_cofins_entrada", c.Ncm), QStringLiteral("98"));
        EXPECT_EQ(Ncm("codigo_cst_pis", c.Ncm), QStringLiteral("04"));
        EXPECT_EQ(Ncm("nat_receita_pis_entrada", c.Ncm), QStringLiteral("027"));
        EXPECT_EQ(Ncm("nat_receita_cofins_entrada", c.Ncm), QStringLiteral("343"));
        EXPECT_EQ(Ncm("nat_receita_pis", c.Ncm), QStringLiteral("135"));
        EXPECT_EQ(Ncm("nat_receita_cofins", c.Ncm), QString());  // 49 asks for none
        const QVariantList produto = Consultar(QStringLiteral("select class_fiscal from produtos where acodproduto = :p"),
                                               {{QStringLiteral("p"), QLatin1String(c.Produto)}})
                                         .value(0);
        if (c.Ligado) { EXPECT_EQ(produto.value(0).toString(), QLatin1String(c.Ligado)); }
    }
}

// A refused record or a missing product code stores nothing.
TEST_F(TCadNCMTest, SimplifiedRegistryStoresNothingWhenRefused) {
    const struct {
        const char* Produto;
        const char* Natureza;
        QString Erro;
    } casos[] = {
        {" ", "135",
         QStringLiteral("O Código do Produto não foi passado pra função (CadNCMSimplificado), informe a Balvenforge")},
        {"500", nullptr,
         QStringLiteral("Para o CST do PIS de saída informado, é necessário informar o Código da Natureza da Receita "
                        "do PIS.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Produto);
        TFormPtr<TfrmDlgCadNCMSimplificado> d(TForm::Create<TfrmDlgCadNCMSimplificado>());
        d->NCM()->FieldByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("84672100"));
        d->SetCodigoProduto(QLatin1String(c.Produto));
        d->cboCSTPisEntrada->setCurrentIndex(d->cboCSTPisEntrada->findData(QStringLiteral("50")));
        d->cboCSTCofinsEntrada->setCurrentIndex(d->cboCSTCofinsEntrada->findData(QStringLiteral("50")));
        d->cboCSTPis->setCurrentIndex(d->cboCSTPis->findData(QStringLiteral("04")));
        if (c.Natureza) d->cboNatPis->setCurrentIndex(d->cboNatPis->findData(QLatin1String(c.Natureza)));
        try {
            d->Gravar();
            ADD_FAILURE() << "saved";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), c.Erro);
        }
        EXPECT_EQ(Ncm("count(*)", "84672100"), QStringLiteral("0"));
    }
}

// The lists show the situations and the natures of revenue with the keys the
// column stores.
TEST_F(TCadNCMTest, SimplifiedRegistryListsTheSituationsAndNatures) {
    const auto& situacoes = TfrmDlgCadNCMSimplificado::SituacoesPisCofins();
    ASSERT_EQ(situacoes.size(), 34u);
    EXPECT_EQ(situacoes.front().first, QStringLiteral("00"));
    EXPECT_EQ(situacoes.back().first, QStringLiteral("99"));
    const auto& naturezas = TfrmDlgCadNCMSimplificado::NaturezasReceita();
    ASSERT_EQ(naturezas.size(), 181u);
    const struct {
        const char* Chave;
        const char* Texto;
    } casos[] = {
        {"027", "101 - Gasolinas, Exceto Gasolina de Aviação"},
        {"135", "106 - Correntes Destinadas Exclusivamente à Formulação de Óleo Diesel"},
        {"218", "409"},
        {"236", "118"},
        {"274", "912"},
        {"275", "999 - Outros Produtos e Receitas"},
        {"342", "901"},
        {"343", "999 - Outras operações com suspensão"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        const auto it = std::find_if(naturezas.begin(), naturezas.end(),
                                     [&](const auto& n) { return n.first == QLatin1String(c.Chave); });
        ASSERT_NE(it, naturezas.end());
        EXPECT_EQ(it->second, QString::fromUtf8(c.Texto));
    }
    TFormPtr<TfrmDlgCadNCMSimplificado> d(TForm::Create<TfrmDlgCadNCMSimplificado>());
    EXPECT_EQ(d->cboCSTPis->currentData().toString(), QStringLiteral("01"));  // the new record's default
    FotografarWidget(*d, QStringLiteral("fmDlgCadNCMSimplificado"));
}

// The chooser shows the typed code's description, or that it is unknown; its
// search needs the query right.
TEST_F(TCadNCMTest, ChooserShowsTheDescriptionOfTheTypedCode) {
    TFormPtr<TfrmDlgLigarClassFiscalProduto> d(TForm::Create<TfrmDlgLigarClassFiscalProduto>());
    EXPECT_EQ(d->GetCodigo(), QStringLiteral("00000000"));
    const struct {
        const char* Codigo;
        const char* Descricao;
    } casos[] = {{"73181500", "PARAFUSOS"}, {"84672100", "NÃO CADASTRADO"}};
    for (const auto& c : casos) {
        d->edtCodigo->SetText(QLatin1String(c.Codigo));
        d->edtCodigoExit();
        EXPECT_EQ(d->edtDescricao->Text(), QString::fromUtf8(c.Descricao));
        EXPECT_EQ(d->GetCodigo(), QLatin1String(c.Codigo));
    }
    FModal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        f.btnPesquisar->Click();
        return int(mrOk);
    });
    d->Pesquisar();
    EXPECT_EQ(d->GetCodigo(), QStringLiteral("73181500"));
    EXPECT_EQ(d->edtDescricao->Text(), QStringLiteral("PARAFUSOS"));
    Direitos("TTTTFT", 7);
    try {
        d->Pesquisar();
        ADD_FAILURE() << "searched";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Acesso negado"));
    }
    FotografarWidget(*d, QStringLiteral("fmDlgLigarClassFiscalProduto"));
}
