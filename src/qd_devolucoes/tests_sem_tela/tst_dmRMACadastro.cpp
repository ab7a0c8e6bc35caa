// The RMA as the registry edits it: what links a sale, a reason, a product
// and a customer, what is refused before saving, the number and the history.
#include "BancoDevolucoes.h"

#include <dmRMA.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmRMACadastro_impl {

const char* const ChaveVenda = "35261211222333000181550010000001231000001230";

class RMACadastroTeste : public TBancoDevolucoes {
protected:
    RMACadastroTeste() {
        Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA', "
                                "'11222333000181') matching (acodemp)"));
        Executar(QStringLiteral("update cliente set acpf = '52998224725', acodempresa = '1' where acodcliente = 10"));
        Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('1', 'RMA', 41)"));
        Executar(QStringLiteral("set generator gen_rma_id to 500"));
        RMA = std::make_unique<TRMA>(nullptr, Ctx);
    }
    ~RMACadastroTeste() override { RMA.reset(); }

    // A new RMA filled as the user fills it; not posted.
    void Preencher() {
        RMA->FindByKey(QVariant());
        RMA->Insert();
        RMA->SetCpfCnpj(QStringLiteral("529.982.247-25"));
        RMA->SetCodMotivo(7);
        RMA->SetChaveAcessoVenda(QLatin1String(ChaveVenda));
        RMA->SetCodProduto(QStringLiteral("0010"));
        RMA->FieldByName(QStringLiteral("num_serie")).SetAsString(QStringLiteral("SN-1"));
        RMA->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("NAO LIGA DEPOIS DE UMA SEMANA"));
    }
    static QString Recusa(const std::function<void()>& F) {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    std::unique_ptr<TRMA> RMA;
};

}  // namespace tst_dmRMACadastro_impl

using namespace tst_dmRMACadastro_impl;

TEST_F(RMACadastroTeste, NovoRMAGravaComNumeroDaEmpresaEHistorico) {
    Preencher();
    EXPECT_EQ(RMA->FieldByName(QStringLiteral("nome_cliente")).AsString(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(RMA->FieldByName(QStringLiteral("descr_motivo")).AsString(), QStringLiteral("GARANTIA DO FABRICANTE"));
    EXPECT_EQ(RMA->FieldByName(QStringLiteral("descr_produto")).AsString(), QStringLiteral("FURADEIRA 0010"));
    EXPECT_EQ(RMA->FieldByName(QStringLiteral("nota_venda_id")).AsInteger(), 500);
    RMA->Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select id, numero, acodempresa, status, finalidade, cliente_id, motivo_id, "
                                      "nota_venda_id from rma")),
              QStringLiteral("501:42:1:1:1:10:1:500"));
    const QString h = NaSessao(QStringLiteral("select status, descricao from rma_hist"));
    EXPECT_TRUE(h.startsWith(QStringLiteral("1:CADASTRO DE RMA INICIADO EM: "))) << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("CLIENTE: 000010-MARIA DA SILVA"))) << h.toStdString();
    EXPECT_TRUE(h.contains(QString::fromUtf8("PRODUTO: 0010-FURADEIRA 0010, NO. SÉRIE: SN-1"))) << h.toStdString();
}

TEST_F(RMACadastroTeste, SoMudancaDeConteudoEscreveHistorico) {
    Preencher();
    RMA->Post();
    RMA->Edit();
    RMA->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("NAO LIGA E FAZ BARULHO ESTRANHO"));
    RMA->Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from rma_hist")), QStringLiteral("1"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, qtde_dev) values (3, 500, "
                            "'0020', 1, 0)"));
    RMA->Edit();
    RMA->SetCodProduto(QStringLiteral("0020"));
    RMA->FieldByName(QStringLiteral("num_serie")).SetAsString(QStringLiteral("SN-2"));
    RMA->Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select descricao from rma_hist order by id desc rows 1")),
              QString::fromUtf8("PRODUTO ALTERADO - DE: 0010-FURADEIRA 0010 PARA: 0020-FURADEIRA 0020\r\n"
                                "NO. SÉRIE DO PRODUTO ALTERADO - DE: SN-1 PARA: SN-2"));
}

TEST_F(RMACadastroTeste, RecusasAoDigitarEAoGravar) {
    Preencher();
    EXPECT_EQ(Recusa([&] { RMA->SetCpfCnpj(QStringLiteral("529982247251")); }),
              QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente"));
    EXPECT_EQ(Recusa([&] { RMA->SetCpfCnpj(QStringLiteral("52998224726")); }), QStringLiteral("CPF inválido"));
    EXPECT_EQ(Recusa([&] { RMA->SetCodMotivo(99); }), QStringLiteral("Motivo não cadastrado"));
    EXPECT_EQ(Recusa([&] { RMA->SetCodProduto(QStringLiteral("9999")); }), QStringLiteral("Produto não cadastrado"));
    // Another issuer's key leaves the sale empty.
    EXPECT_EQ(Recusa([&] { RMA->SetChaveAcessoVenda(QStringLiteral("35261299888777000166550010000001231000001230")); }),
              QString::fromUtf8("O documento informado não foi emitido pela empresa"));
    EXPECT_TRUE(RMA->GetNotaVendaId().isNull());
    EXPECT_EQ(Recusa([&] { RMA->Post(); }), QStringLiteral("Informe a nota/cupom de venda e tente novamente"));
    // A key of the company for a document the database has not: read, not linked.
    EXPECT_EQ(Recusa([&] { RMA->SetChaveAcessoVenda(QStringLiteral("35261211222333000181550010000009991000009990")); }),
              QString());
    EXPECT_EQ(RMA->FieldByName(QStringLiteral("num_doc_venda")).AsString(), QStringLiteral("999"));  // the number the key holds
    EXPECT_EQ(Recusa([&] { RMA->Post(); }), QStringLiteral("Informe a nota/cupom de venda e tente novamente"));
    RMA->SetChaveAcessoVenda(QLatin1String(ChaveVenda));
    EXPECT_EQ(Recusa([&] { RMA->SetCodProduto(QStringLiteral("0030")); }), QStringLiteral("Produto não cadastrado"));
    Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values ('0030', "
                            "'1', 'SERRA', 'UN')"));
    EXPECT_EQ(Recusa([&] { RMA->SetCodProduto(QStringLiteral("0030")); }),
              QString::fromUtf8("O produto informado não consta no documento de venda vinculado. Verifique e tente "
                                "novamente"));
    RMA->SetCodProduto(QStringLiteral("0010"));
    RMA->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("CURTA"));
    EXPECT_EQ(Recusa([&] { RMA->Post(); }),
              QString::fromUtf8("Informe uma descrição com no mínimo 10 caracteres e tente novamente"));
    RMA->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("NAO LIGA MAIS"));
    EXPECT_EQ(Recusa([&] { RMA->Post(); }), QString::fromUtf8("Informe um CPF/CNPJ válido e tente novamente"));
    RMA->SetCpfCnpj(QStringLiteral("52998224725"));
    Executar(QStringLiteral("update notas set acodcliente = 11 where id = 500"));
    EXPECT_EQ(Recusa([&] { RMA->Post(); }),
              QString::fromUtf8("O cliente informado não é o mesmo do documento de venda vinculado. Verifique e tente "
                                "novamente"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from rma")), QStringLiteral("0"));
}

TEST_F(RMACadastroTeste, NumeroDeOutraEmpresaNaoEncontrado) {
    NovoRMA(7, QStringLiteral("2"));
    Executar(QStringLiteral("update rma set acodempresa = '2' where id = 7"));
    EXPECT_FALSE(RMA->FindByNumero(7));
    Executar(QStringLiteral("update rma set acodempresa = '1' where id = 7"));
    ASSERT_TRUE(RMA->FindByNumero(7));
    EXPECT_EQ(RMA->FieldByName(QStringLiteral("descr_status")).AsString(), QStringLiteral("Ag. Envio p/ Fabricante"));
}
