// The NF-e sale screen end to end against the fake SEFAZ: an order typed by
// number is loaded, the NF-e is kept with the save and sent after it, the order is
// invoiced, its payments and the commission written with the note, and the
// DANFE comes out as a PDF after the commit.
#include "EmissaoSaiTeste.h"
#include "SefazEmissaoTeste.h"

#include <dmSequencias.h>
#include <fmEmiNFeSaiVenda.h>
#include <uAppCoreExcecoes.h>


namespace tst_fmEmiNFeSaiVenda_impl {

class TfrmVendaNFeTeste : public TfrmEmiNFeSaiVenda {
public:
    using TfrmEmiNFeSaiVenda::TfrmEmiNFeSaiVenda;
};

class TVendaNFeTest : public TEmissaoSaiTeste {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));

        // A DAV of customer 1 settled at the cash register: 3 units of "0001"
        // at 10,00, paid in cash, sold by seller 10 at 2 % to his account.
        Parametro(QStringLiteral("registrar_comissoes = 'T', serie_nfe = 1, ambiente = 2"));
        VendedorComConta(10, 2);
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, vendedor_id, "
                                "lfaturado, modify, tipo_frete, vr_frete, volume, nvalordesc, ind_pres, observacao) "
                                "values (700, 700, 'V', 'B', '1', 1, 10, 'F', 0, '9', 0, 1, 0, '1', 'BALCAO')"));
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                                "desconto, npercipi, status, acodempresa) values (700, 1, '0001', 3, 0, 10, 0, 0, 'E', "
                                "'1')"));
        Executar(QStringLiteral("update produtos set asituacaotrib = '000', nicmsvenda = 18 where acodproduto = '0001'"));
        // Its 3 units reserved when it was settled.
        Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('1', "
                                "'0001', 3, 700)"));
        Executar(QStringLiteral("update produtos_estoque set nestoqreserv = 3 where acodproduto = '0001' and setor_id = 1"));
        Executar(QStringLiteral("update produtos set nestoqreserv = 3 where acodproduto = '0001'"));
        Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (700, '00', "
                                "30, '1')"));
        Executar(QStringLiteral("insert into contasreceber (documento, tipo_doc, cliente_id, data_emissao, data_vencto, "
                                "status, valor_nominal, acodempresa, pedido_id) values ('DAV700', 'O', 1, "
                                "current_timestamp, current_timestamp, 'A', 30, '1', 700)"));
        Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, tabela, aliq_nac_fed, "
                                "aliq_imp_fed, aliq_est, aliq_mun) values (1, 1, '73181500', '0', 10, 12, 18, 0)"));
    }
    void TearDown() override {
        delete FVenda;
        Estacao.Desligar();
    }

    SefazEmissaoTeste::TEstacao Estacao;
    QPointer<TfrmVendaNFeTeste> FVenda;
};

TEST_F(TVendaNFeTest, AnOrderIsInvoicedByAnAuthorisedNFeAndItsDANFEComesAfterTheCommit) {
    FVenda = TForm::Create<TfrmVendaNFeTeste>();
    FVenda->Show();
    TDataSet& d = FVenda->Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(700);
    ASSERT_EQ(FVenda->Itens().RecordCount(), 1);
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    QdTeste::TCaixasRoteirizadas caixas;
    FVenda->actEmitirExecute();

    const QString id = Valor(QStringLiteral("select id from notas where pedido_id = 700"));
    ASSERT_FALSE(id.isEmpty()) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    EXPECT_EQ(Valor(QStringLiteral("select astatus || '|' || char_length(chave_acesso) || '|' || valor_contabil from "
                                   "notas where id = :id"),
                    nota),
              QStringLiteral("E|44|30.00"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || modify from pedidos where id = 700")), QStringLiteral("T1"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(quant_atend as integer) from itemspedido where pedido_id = 700")),
              QStringLiteral("3"));
    // The customer's last purchase, written after the signing, with the stock.
    EXPECT_EQ(Valor(QStringLiteral("select cast(nvalorultcompra as integer) || '|' || iif(ddataultimacompra is null, "
                                   "0, 1) from cliente where acodcliente = 1")),
              QStringLiteral("30|1"));
    EXPECT_EQ(Valor(QStringLiteral("select venda_id from contasreceber where documento = 'DAV700'")), id);
    EXPECT_EQ(Valor(QStringLiteral("select list(pgto_id || '=' || valor) from notas_pgtos where nota_id = :id"), nota),
              QStringLiteral("00=30.0000"));
    EXPECT_EQ(Valor(QStringLiteral("select nvalorcomissao from notas where id = :id"), nota), QStringLiteral("0,6"));
    EXPECT_EQ(Valor(QStringLiteral("select valor from historicocontas where conta_id = 610")), QStringLiteral("0,6"));
    // The order's reservation is what goes out.
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqreserv as integer) || '|' || (select cast(quant as integer) from "
                                   "estoq_reserv where pedido_id = 700) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("0|0"));

    ASSERT_TRUE(QFile::exists(Estacao.Pdf()));
    const QString danfe = Estacao.TextoPdf();
    // Homologation: the recipient's name gives way to the standard text.
    EXPECT_TRUE(danfe.contains(QStringLiteral("VALOR TOTAL: R$ 30,00"))) << danfe.toStdString();
    EXPECT_TRUE(danfe.contains(QStringLiteral("DAV0000000700"))) << danfe.toStdString();
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    EXPECT_EQ(FVenda->Itens().RecordCount(), 0);
}

// SEFAZ denies the note, committed with the order's invoicing before the
// send: the note stays denied with its number, and the order is as before
// it, open, its lines unattended, its title its own, its units reserved
// again and the seller's commission given back.
TEST_F(TVendaNFeTest, ADeniedNoteLeavesTheOrderOpenAndGivesTheCommissionBack) {
    {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TSequencias(s->GetDatabase(), s->GetTransaction()).DefinirNumeroPorModelo(QStringLiteral("55"), 1, 2);
        s->Commit();
    }
    FVenda = TForm::Create<TfrmVendaNFeTeste>();
    FVenda->Show();
    FVenda->Dados().FieldByName(QStringLiteral("NUMERO")).SetAsInteger(700);
    ASSERT_EQ(FVenda->Itens().RecordCount(), 1);
    FVenda->Dados().FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("9"));
    QdTeste::TCaixasRoteirizadas caixas;
    FVenda->actEmitirExecute();

    const QString id = Valor(QStringLiteral("select id from notas where modelo = '55' and documento = 3"));
    ASSERT_FALSE(id.isEmpty()) << Estacao.Sefaz.Log().toStdString();
    const fb::ParamValues nota{{QStringLiteral("id"), id.toInt()}};
    EXPECT_EQ(Valor(QStringLiteral("select astatus from notas where id = :id"), nota), QStringLiteral("D"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || coalesce(nota_id, 0) from pedidos where id = 700")),
              QStringLiteral("F0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(quant_atend as integer) from itemspedido where pedido_id = 700")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(venda_id, 0) from contasreceber where documento = 'DAV700'")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(coalesce(sum(valor), 0) * 100 as integer) from historicocontas where "
                                   "conta_id = 610")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqreserv as integer) || '|' || (select cast(sum(quant) as integer) "
                                   "from estoq_reserv where pedido_id = 700) from produtos_estoque where acodproduto = "
                                   "'0001' and setor_id = 1")),
              QStringLiteral("3|3"));
    ASSERT_FALSE(caixas.Caixas().isEmpty());
    EXPECT_EQ(caixas.Caixas()[0].Titulo, QStringLiteral("NF-e Denegada"));
}

// Another station changed the order after it was loaded: the save fails
// before anything is sent, and nothing of the note, the order's invoicing,
// its titles, its reservation or the commission stays; the lines are still
// on the screen.
TEST_F(TVendaNFeTest, AnOrderChangedElsewhereFailsTheSaveWithNothingStored) {
    FVenda = TForm::Create<TfrmVendaNFeTeste>();
    FVenda->Show();
    TDataSet& d = FVenda->Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(700);
    ASSERT_EQ(FVenda->Itens().RecordCount(), 1);
    Executar(QStringLiteral("update pedidos set observacao = 'MUDOU', modify = modify + 1 where id = 700"));
    QdTeste::TCaixasRoteirizadas caixas;
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { FVenda->actEmitirExecute(); },
        QString::fromUtf8("Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente "
                          "novamente.")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where modelo = '55'")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || modify || '|' || cast(i.quant_atend as integer) from pedidos p "
                                   "join itemspedido i on i.pedido_id = p.id where p.id = 700")),
              QStringLiteral("F1|0"));
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(venda_id, 0) from contasreceber where documento = 'DAV700'")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from historicocontas where conta_id = 610")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqreserv as integer) || '|' || cast(nestoqatual as integer) from "
                                   "produtos_estoque where acodproduto = '0001' and setor_id = 1")),
              QStringLiteral("3|1000"));
    EXPECT_EQ(Estacao.Sefaz.Pedidos(QStringLiteral("enviNFe")), 0) << Estacao.Sefaz.Log().toStdString();
    EXPECT_EQ(FVenda->Itens().RecordCount(), 1);
}

}  // namespace tst_fmEmiNFeSaiVenda_impl
