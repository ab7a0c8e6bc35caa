// The warranty-return entry on the inbound fixture (supplier 7, products
// "0010" to "0030"): the RMA typed under "No. RMA" replaces the note's items
// with its product only in status "3"; the saved note brings the goods into
// sector 9 and steps the RMA to "8" in the note's transaction, so a save that
// fails after the step leaves the RMA where it was.
#include "LancamentoEntTeste.h"

#include <fmLanNFeEntRetornoEmGarantiaRMA.h>
#include <uNFe_Util.h>

#include <QLabel>
#include <QLineEdit>

namespace tst_fmNotasRMAEntrada_impl {

class TTelaRetorno : public TfrmLanNFeEntRetornoEmGarantiaRMA {
public:
    using TfrmLanNFeEntRetornoEmGarantiaRMA::TfrmLanNFeEntRetornoEmGarantiaRMA;
    using TfrmLanNFeEntRetornoEmGarantiaRMA::cdsItens;
};

class NotasRMAEntradaTeste : public TLancamentoEntTeste {
protected:
    NotasRMAEntradaTeste() {
        Executar(QStringLiteral("update or insert into setores_emp (id, nome, acodempresa) values (9, 'ASSISTENCIA "
                                "TECNICA', '1') matching (id, acodempresa)"));
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('1', "
                                "'0010', 9)"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, modelo, tipo) values (800, '1', 77, "
                                "'55', 'S')"));
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, npreco, npercdesc, "
                                "npercipi) values (8001, 800, '0010', 1, 50, 0, 0)"));
        for (const auto& [id, status] : {std::pair{1, "3"}, {2, "2"}, {3, "8"}})
            Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, "
                                    "nota_venda_id, dh_abertura) values (:i, :i + 30, '1', :s, '1', '0010', 800, "
                                    "'2026-12-01 09:00')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("s"), QLatin1String(status)}});
    }
    ~NotasRMAEntradaTeste() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmCustomLanNotaFiscal& Nota() override { return Tela(); }
    TTelaRetorno& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TTelaRetorno>();
            FTela->Show();
        }
        return *FTela;
    }
    // The RMA of Numero typed and loaded as leaving the box does.
    QString Carregar(int Numero) {
        Tela().edtPedCompra->setText(QString::number(Numero));
        return ErroDe([this] { Tela().CarregarRMA(); });
    }
    // The header of an other-inbound note and the loaded line's taxes.
    void Completar() {
        TDataSet& d = Tela().Dados();
        TipoNota(7);
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1949"));
        d.FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        d.FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        Tela().edtNumNota->setText(QStringLiteral("000000123"));
        Tela().edtSerie->setText(QStringLiteral("001"));
        d.FieldByName(QStringLiteral("CHAVE_ACESSO"))
            .SetAsString(MontarChaveAcesso(35, QStringLiteral("11222333000181"), 55,
                                           TDateTime(EncodeDate(2026, 12, 10)), 1, 123, 1, 13572468));
        TDataSet& i = Tela().Itens();
        i.First();
        i.Edit();
        auto s = [&](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("cfop", QStringLiteral("1949"));
        s("cst", QStringLiteral("090"));
        s("cst_a_nf", QStringLiteral("0"));
        s("cst_b_nf", QStringLiteral("90"));
        s("cst_pis", QStringLiteral("98"));
        s("cst_cofins", QStringLiteral("98"));
        s("cod_ncm", QStringLiteral("73181500"));
        s("aunidade", QStringLiteral("UN"));
        i.Post();
    }

    QPointer<TTelaRetorno> FTela;
};

TEST_F(NotasRMAEntradaTeste, CarregaSoRMANoFabricanteEGravaMovendoORMA) {
    // The note's history refused while falhar_hist has a row: a failure after
    // the RMA's step.
    Executar(QStringLiteral("create table falhar_hist (x integer)"));
    Executar(QStringLiteral("create exception e_hist_nota 'historico recusado'"));
    Executar(QStringLiteral("create trigger notas_hist_recusa for notas_hist before insert as begin if (exists "
                            "(select 1 from falhar_hist)) then exception e_hist_nota; end"));
    // Switched on before the screen's transaction begins, which sees it then.
    Executar(QStringLiteral("insert into falhar_hist (x) values (1)"));
    TTelaRetorno& t = Tela();
    EXPECT_EQ(t.lblPedCompra->text(), QStringLiteral("No. RMA"));
    EXPECT_EQ(t.Dados().FieldByName(QStringLiteral("SETOR_ID")).AsInteger(), 9);
    EXPECT_EQ(ErroDe([&] { t.Itens().Append(); }), QStringLiteral("Informe um RMA válido e tente novamente"));
    t.Itens().Cancel();
    EXPECT_EQ(Carregar(32), QStringLiteral("RMA aguardando envio ao fabricante"));
    EXPECT_EQ(Carregar(33), QStringLiteral("RMA aguardando entrega ao cliente"));
    EXPECT_EQ(Carregar(99), QString::fromUtf8("RMA não cadastrado."));
    EXPECT_TRUE(t.Dados().FieldByName(QStringLiteral("RMA_ID")).IsNull());

    Mensagens.clear();
    EXPECT_EQ(Carregar(31), QStringLiteral("<nada>"));
    EXPECT_EQ(Mensagens, QStringList{QStringLiteral("Carregar RMA|RMA carregado com sucesso!")});
    EXPECT_EQ(t.edtPedCompra->text(), QStringLiteral("0000000031"));
    EXPECT_EQ(t.Dados().FieldByName(QStringLiteral("RMA_ID")).AsInteger(), 1);
    ASSERT_EQ(t.Itens().RecordCount(), 1);
    EXPECT_EQ(t.Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("0010"));
    EXPECT_DOUBLE_EQ(t.Itens().FieldByName(QStringLiteral("nqtde")).AsFloat(), 1);
    EXPECT_EQ(t.Itens().FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency(50));
    Completar();
    FotografarWidget(t, QStringLiteral("fmLanNFeEntRetornoEmGarantiaRMA"));

    // A failure after the RMA's step undoes it too.
    EXPECT_NE(ErroDe([&] { t.GravarLancamento(); }), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || coalesce(nota_retorno_id, 0) from rma where id = 1")),
              QStringLiteral("3:0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from rma_hist")), QStringLiteral("0"));
    Executar(QStringLiteral("delete from falhar_hist"));

    t.GravarLancamento();
    const QString nota = Valor(QStringLiteral("select id from notas where tipo = 'E' and documento = 123"));
    ASSERT_FALSE(nota.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || nota_retorno_id from rma where id = 1")),
              QStringLiteral("8:") + nota);
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(rma_id, 0) from notas where id = ") + nota), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'0010' and setor_id = 9")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist where nota_id = :n and observacoes = 'NOTA FISCAL "
                                   "LANÇADA VIA LANÇAMENTO DE NF DE RETORNO EM GARANTIA'"),
                    {{QStringLiteral("n"), nota.toInt()}}),
              QStringLiteral("1"));
}

TEST_F(NotasRMAEntradaTeste, ProdutoInativoRecusadoComSeuCodigo) {
    Executar(QStringLiteral("update produtos set linativo = 'T' where acodproduto = '0010'"));
    Carregar(31);
    Completar();
    EXPECT_EQ(ErroDe([&] { Tela().GravarLancamento(); }),
              QString::fromUtf8("Atenção! O produto \"0010\" está inativo. Não é possível dar entrada em um produto "
                                "enquanto estiver nesta condição"));
    EXPECT_EQ(Valor(QStringLiteral("select status from rma where id = 1")), QStringLiteral("3"));
}

}  // namespace tst_fmNotasRMAEntrada_impl
