// The commission by seller, broker and manager over a few notes whose
// commissions are worked out here by hand from the groups' percentages:
// per document and group, the document's total, the summary per person,
// and the seller and broker lists as filters; the dialog hands on the
// active people's whole codes (four digits included), an emptied list
// restricting nothing, and refuses a customer or group the registry lacks
// in Portuguese, keeping what was typed.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <fmDlgParamRelComissaoVendedorCorretorGerente.h>
#include <repComissaoVendedorCorretorGerente.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_repComissaoVendedorCorretorGerente_impl {

class TComissaoVCGTest : public TBancoRelatoriosVendas {
protected:
    TComissaoVCGTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa, atipo_vendedor) "
                                "values (9, 'CARLOS', 'CARLOS', '1', 'C')"));
        // Tools: seller 5 %, broker 2 %, manager 1 %; paint: manager only; bulk: nothing.
        Classe(10, "FERRAMENTAS", 5, 2, 1);
        Classe(20, "TINTAS", 0, 0, 1);
        Classe(30, "GRANEL", {}, {}, {});
        Produto("1", "F1", QStringLiteral("MARTELO"), 10);
        Produto("1", "T1", QStringLiteral("TINTA"), 20);
        Produto("1", "G1", QStringLiteral("AREIA"), 30);
        Produto("2", "F1", QStringLiteral("MARTELO"), 10);
        Nota({.Id = 1, .Valor = 300, .Data = "2026-03-02 10:00:00", .Vendedor = 1, .Corretor = 9});
        Nota({.Id = 2, .Valor = 100, .Data = "2026-03-03 10:00:00", .Vendedor = 2});
        Nota({.Id = 3, .Valor = 50, .Data = "2026-03-04 10:00:00", .Corretor = 9});
        Nota({.Id = 4, .Valor = 999, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Empresa = "2"});
        Executar(QStringLiteral("update notas set modelo = '55', serie = '1'"));
        Item({.Id = 1, .Nota = 1, .Produto = "F1", .Qtde = 1, .Preco = 200, .Liquido = 200});
        Item({.Id = 2, .Nota = 1, .Produto = "T1", .Qtde = 1, .Preco = 80, .Liquido = 80});
        Item({.Id = 3, .Nota = 1, .Produto = "G1", .Qtde = 1, .Preco = 20, .Liquido = 20});
        Item({.Id = 4, .Nota = 1, .Produto = "F1", .Qtde = 1, .Preco = 500, .Liquido = 500, .Status = "C"});
        Item({.Id = 5, .Nota = 2, .Produto = "F1", .Qtde = 1, .Preco = 100, .Liquido = 100});
        Item({.Id = 6, .Nota = 3, .Produto = "F1", .Qtde = 1, .Preco = 50, .Liquido = 50});
        Item({.Id = 7, .Nota = 4, .Produto = "F1", .Qtde = 1, .Preco = 999, .Liquido = 999, .Empresa = "2"});
    }
    void Classe(int Codigo, const char* Nome, const QVariant& Vend, const QVariant& Corr, const QVariant& Ger) {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, ncomissao_vend, ncomissao_corretor, "
                                "ncomissao_gerente) values (:c, :n, :v, :co, :g)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), QString::fromLatin1(Nome)},
                  {QStringLiteral("v"), Vend},
                  {QStringLiteral("co"), Corr},
                  {QStringLiteral("g"), Ger}});
    }
    TPrevisto Rodar(const QVariantList& Parametros, const QString& Nome = QStringLiteral("comissao_vcg")) {
        return Previsto(Nome, [&] {
            TqrComissaoPorVendedorCorretorGerente::Executar(Periodo(2026, 3, 1, 3, 31), Parametros);
        });
    }
};

// Document 1: tools 200,00 give 10,00 / 4,00 / 2,00, paint 80,00 only 0,80 to
// the manager, bulk never listed, the cancelled line never counted. Document
// 2 has no broker, document 3 no seller: nobody is paid for the one missing.
TEST_F(TComissaoVCGTest, CommissionsPerDocumentAndGroupMatchTheHandSums) {
    const TPrevisto p = Rodar(QVariantList(4));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgDocumento")),
              (QStringList{QString::fromUtf8("NFe|0000000001|1|02/03/2026|-|300,00|001-ANA|009-CARLOS"),
                           QString::fromUtf8("NFe|0000000002|1|03/03/2026|-|100,00|002-BETO|Não Informado"),
                           QString::fromUtf8("NFe|0000000003|1|04/03/2026|-|50,00|Não Informado|009-CARLOS")}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"00010|FERRAMENTAS|200,00|5%|10,00|2%|4,00|1%|2,00",
                           "00020|TINTAS|80,00|0%|0,00|0%|0,00|1%|0,80",
                           "00010|FERRAMENTAS|100,00|5%|5,00|2%|0,00|1%|1,00",
                           "00010|FERRAMENTAS|50,00|5%|0,00|2%|1,00|1%|0,50"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalDocumento")),
              (QStringList{QString::fromUtf8("Total Comissão:|10,00|4,00|2,80"),
                           QString::fromUtf8("Total Comissão:|5,00|0,00|1,00"),
                           QString::fromUtf8("Total Comissão:|0,00|1,00|0,50")}));
    // Each line of the summary's memo, its columns' padding folded.
    QStringList sumario = Bandas(p.Preparado, QStringLiteral("qrbSumario")).value(0).split(u'|');
    for (QString& l : sumario) l = l.simplified();
    EXPECT_EQ(sumario, (QStringList{QString::fromUtf8("Sumário:"), "Vendedores:", "001-ANA 10,00", "002-BETO 5,00",
                                    "Corretores:", "009-CARLOS 5,00", "Gerente:", "001-GERENTE 4,30"}));
}

// A document shows when its broker is among the brokers or its seller
// among the sellers; an empty list restricts nothing.
TEST_F(TComissaoVCGTest, SellerAndBrokerListsRestrictTogether) {
    const struct {
        const char* Caso;
        QVariant Vendedores, Corretores;
        int Documentos;
    } casos[] = {
        {"vendedor 2", QVariantList{QStringLiteral("002")}, {}, 1},
        {"corretor 9", {}, QVariantList{QStringLiteral("009")}, 2},
        {"vendedor 2 ou corretor 9", QVariantList{QStringLiteral("002")}, QVariantList{QStringLiteral("009")}, 3},
        {"vendedor 1 sem corretores", QVariantList{QStringLiteral("001")}, {}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Bandas(Rodar({c.Vendedores, c.Corretores, {}, {}}).Preparado, QStringLiteral("qrgDocumento")).size(),
                  c.Documentos);
    }
}

class TDlgComissaoVCGTest : public TBancoRelatoriosVendas {
protected:
    TDlgComissaoVCGTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa, atipo_vendedor) "
                                "values (1500, 'CARLOS', 'CARLOS', '1', 'C')"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa, inativo) "
                                "values (7, 'VELHO', 'VELHO', '1', 'T')"));
        FTela.reset(TForm::Create<TfrmDlgParamRelComissaoVendedorCorretorGerente>());
        FTela->DefinirExecutor([this](IPeriodoPtr, const QVariant& P) { FParametros = P.toList(); });
    }
    std::unique_ptr<TfrmDlgParamRelComissaoVendedorCorretorGerente> FTela;
    QVariantList FParametros;
};

TEST_F(TDlgComissaoVCGTest, CheckedPeopleGoOnWithTheirWholeCodes) {
    ASSERT_EQ(FTela->ckbVendedores->count(), 1);
    EXPECT_EQ(FTela->ckbVendedores->item(0)->text(), QStringLiteral("001 - ANA"));
    EXPECT_EQ(FTela->ckbCorretores->item(0)->text(), QStringLiteral("1500 - CARLOS"));
    FTela->Executar();
    EXPECT_EQ(FParametros.value(0).toList(), QVariantList{QStringLiteral("001")});
    EXPECT_EQ(FParametros.value(1).toList(), QVariantList{QStringLiteral("1500")});
    TfrmDlgParamRelComissaoVendedorCorretorGerente::Marcar(*FTela->ckbVendedores, 1);
    FTela->Executar();
    EXPECT_TRUE(FParametros.value(0).isNull());
    TfrmDlgParamRelComissaoVendedorCorretorGerente::Marcar(*FTela->ckbVendedores, 2);
    FTela->Executar();
    EXPECT_EQ(FParametros.value(0).toList(), QVariantList{QStringLiteral("001")});
}

TEST_F(TDlgComissaoVCGTest, UnknownCustomerOrGroupIsRefusedAndKept) {
    const struct {
        QCheckBox* Marca;
        TztEdit* Codigo;
        const char* Mensagem;
    } casos[] = {{FTela->chkCliente, FTela->edtCliente, "Informe um cliente válido e tente novamente"},
                 {FTela->chkClasse, FTela->edtCodClasse, "Informe uma classe válida e tente novamente"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        FParametros.clear();
        c.Marca->setChecked(true);
        c.Codigo->SetText(QStringLiteral("99"));
        try {
            FTela->Executar();
            ADD_FAILURE() << "no refusal";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
        EXPECT_TRUE(FParametros.isEmpty());
        EXPECT_EQ(c.Codigo->Text(), QStringLiteral("99"));
        c.Marca->setChecked(false);
    }
}

}  // namespace tst_repComissaoVendedorCorretorGerente_impl
