// The outbound layer's tests: an NF-e outbound note made of the layer (model
// 55, series 1, nothing sent), on the emission form's fixture, with regions
// whose sale rates differ (SP 18 %, RJ 20 %, AM 17 % with SUFRAMA) and
// customers in them.
#pragma once

#include "EmissaoFormTeste.h"

#include <fmCustomEmiNotaFiscalSai.h>
#include <fmCustomEmiNotaFiscalSaiVenda.h>

// The fixed values of the test leaves: an NF-e of model 55, series 1, number
// 123, homologation. No Q_OBJECT: the backup file takes the layer's class name.
template <class Base>
class TValoresNotaTeste : public Base {
public:
    explicit TValoresNotaTeste(QWidget* Owner = nullptr) : Base(Owner) {}

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QVariant ObterAmbiente() override { return 2; }
    QString ObterNumeroDocumento() override { return QStringLiteral("000000123"); }
};

class TfrmTesteEmiNotaSai : public TValoresNotaTeste<TfrmCustomEmiNotaFiscalSai> {
public:
    using TValoresNotaTeste::TValoresNotaTeste;
    using TfrmCustomEmiNotaFiscalSai::BaixarEstoque;
    using TfrmCustomEmiNotaFiscalSai::cdsDados;
    using TfrmCustomEmiNotaFiscalSai::cdsItens;
    using TfrmCustomEmiNotaFiscalSai::FSessao;
    using TfrmCustomEmiNotaFiscalSai::InserirNota;
};

class TEmissaoSaiTeste : public TEmissaoFormTeste {
protected:
    TEmissaoSaiTeste() {
        Executar(QStringLiteral("update regioes set nicmsvenda = 18, destacaimpostoprafora = 'F' where auf = 'SP'"));
        Executar(QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda, "
                                "destacaimpostoprafora) values ('RJ', 'RIO DE JANEIRO', '33', 20, 'T') matching (auf)"));
        Executar(QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda, "
                                "destacaimpostoprafora) values ('AM', 'AMAZONAS', '13', 17, 'F') matching (auf)"));
        EstoqueContadoHaUmMes();
    }
    ~TEmissaoSaiTeste() override {
        delete FSai;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmTesteEmiNotaSai& Sai() {
        if (!FSai) {
            FSai = TForm::Create<TfrmTesteEmiNotaSai>();
            FSai->Show();
        }
        return *FSai;
    }
    TField& Campo(const char* Nome) { return Sai().Dados().FieldByName(QLatin1String(Nome)); }
    // A line of product "0001" posted on the outbound form.
    // Another product in unit UN with 1 000 in sector 1, its stock started a month ago.
    void OutroProduto(const QString& Codigo) {
        NovoProduto(Codigo, {{QStringLiteral("aunidade"), QStringLiteral("UN")}}, {1});
        DefinirEstoque(Codigo, 1, 1000);
        EstoqueContadoHaUmMes(Codigo);
    }
    // The products of the stock rows written since RastrearEstoque, each once in a run of its writes.
    QString ProdutosEscritos() {
        QStringList produtos;
        for (const QString& p : EscritasDeEstoque())
            if (produtos.isEmpty() || produtos.last() != p) produtos << p;
        return produtos.join(u' ');
    }
    void ItemSai(double Qtde, Currency Preco, const QString& CFOP = QStringLiteral("5102"), double UnidTrans = 1) {
        ItemNaNota(Sai().Itens(), Qtde, Preco, CFOP, UnidTrans);
    }
    // The same line posted on the items of any outbound form.
    static void ItemNaNota(TDataSet& Itens, double Qtde, Currency Preco, const QString& CFOP = QStringLiteral("5102"),
                           double UnidTrans = 1) {
        TDataSet& i = Itens;
        i.Append();
        auto s = [&](const char* Nome, const QVariant& V) { i.FieldByName(QLatin1String(Nome)).SetValue(V); };
        s("acodproduto", QStringLiteral("0001"));
        s("descr_servico", QStringLiteral("PARAFUSO M6 ZINCADO"));
        s("aunidade", QStringLiteral("UN"));
        s("astatus", QStringLiteral("E"));
        s("acodempresa", QStringLiteral("1"));
        s("cfop", CFOP);
        s("cst", QStringLiteral("000"));
        s("cst_pis", QStringLiteral("01"));
        s("cst_cofins", QStringLiteral("01"));
        s("cod_ncm", QStringLiteral("73181500"));
        s("npercicms", 18);
        s("perc_pis", 1.65);
        s("perc_cofins", 7.6);
        s("nqtde", Qtde);
        s("npreco", QVariant::fromValue(Preco));
        s("nunid_trans", UnidTrans);
        i.Post();
    }
    // Seller Codigo at Comissao % with a credit account of his own (600 + Codigo).
    void VendedorComConta(int Codigo, double Comissao) {
        NovoVendedor(Codigo, "V");
        const fb::ParamValues p{{QStringLiteral("c"), Codigo}, {QStringLiteral("id"), 600 + Codigo},
                                {QStringLiteral("n"), QStringLiteral("VENDEDOR %1").arg(Codigo)},
                                {QStringLiteral("p"), Comissao}};
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa) values (:id, :n, :c, 0, 0, 'C', 'F', 0, "
                                "'F', 'F', '1')"),
                 p);
        Executar(QStringLiteral("update vendedores set conta_id = :id, ncomissao = :p where acodvendedor = :c"), p);
    }
    // A value read in the form's own (uncommitted) transaction.
    QString NaTransacaoDaTela(const QString& Sql) {
        IConsultaPtr q = Sai().FSessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0].AsString().trimmed();
    }

    QPointer<TfrmTesteEmiNotaSai> FSai;
};


// The sale layer with the same fixed values; nothing sent.
class TfrmTesteEmiNotaSaiVenda : public TValoresNotaTeste<TfrmCustomEmiNotaFiscalSaiVenda> {
public:
    using TValoresNotaTeste::TValoresNotaTeste;
    using TfrmCustomEmiNotaFiscalSaiVenda::ConcluirProcesso;
    using TfrmCustomEmiNotaFiscalSaiVenda::DireitoGravacao;
    using TfrmCustomEmiNotaFiscalSaiVenda::CopiarPagamentosPedido;
    using TfrmCustomEmiNotaFiscalSaiVenda::FaturarPedido;
    using TfrmCustomEmiNotaFiscalSaiVenda::FSessao;
    using TfrmCustomEmiNotaFiscalSaiVenda::GerarTitulosICMSST;
    using TfrmCustomEmiNotaFiscalSaiVenda::InserirNota;
    using TfrmCustomEmiNotaFiscalSaiVenda::RegistrarComissoes;
};
