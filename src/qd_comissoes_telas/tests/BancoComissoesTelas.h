// The commission screens and reports on the reports' fixture database:
// a seller with an order of two lines (one cancelled) and its launches in an
// open-ended invoice, the commission category set, the previews caught.
#pragma once

#include "../../qd_telas_base/tests/BancoRelatorios.h"
#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <DateUtils.h>
#include <Math.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>

#include <QCoreApplication>
#include <QPointer>

class TBancoComissoesTelas : public TBancoRelatorios {
protected:
    TBancoComissoesTelas() {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, freq_pgto_fatura, acodempresa) "
                                "values (7, 'CARLOS VENDEDOR', 'CARLOS', 'I', '1')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao) values (270, '1', "
                                "'COMISSOES')"));
        Executar(QStringLiteral("update tabparam set id_categoria_comissoes = 270 where acodempresa = '1'"));
        RecarregarConfig();
        for (const char* p : {"0010", "0020"})
            Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, areferencia, "
                                    "aunidade) values (:p, '1', :d, :p, 'UN')"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)},
                      {QStringLiteral("d"), QStringLiteral("FURADEIRA ") + QString::fromLatin1(p)}});
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao, valorpedido, "
                                "nvalorbruto, nvalordesc, nvalordescit, vendedor_id, nomecliente, formapgto) values "
                                "(501, 1234, 'V', 'B', '1', '2026-12-02 10:00:00', 190, 200, 10, 0, 7, 'MARIA', '01')"));
        Item(1, "0010", 2, 50, 0, "E");
        Item(2, "0020", 1, 100, 0, "E");
        Item(3, "0020", 1, 80, 0, "C");
        Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, "
                                "valor, dt_ini) values (70, '007-202612/I', 7, 'A', '1', 0, '2026-12-01')"));
        Lancamento(701, 70, 501, "01", 190, 5, 9.5, QVariant());
        Lancamento(702, 70, 501, "02", 20, 5, -1, 701);
        Lancamento(703, 70, QVariant(), "03", 0, 0, 2.25, QVariant());
    }
    ~TBancoComissoesTelas() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void RecarregarConfig() {
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    void Item(int Item, const char* Produto, double Qtde, double Preco, double Desconto, const char* Status) {
        Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, valorunit, "
                                "vr_desconto, desconto, status, aunidade, acodempresa) values (:i, 501, :i, :p, :q, "
                                ":v, :d, 0, :s, 'UN', '1')"),
                 {{QStringLiteral("i"), Item},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("v"), Preco},
                  {QStringLiteral("d"), Desconto},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    void Lancamento(int Id, int Fatura, const QVariant& Pedido, const char* Tipo, double Base, double Perc,
                    double Valor, const QVariant& Ref) {
        Executar(QStringLiteral("insert into tbl_comissoes_lanc (id, comissoes_fatura_id, dh_lanc, observacao, origem, "
                                "tipo_op, base_calculo, percentual, valor, pedido_id, acodusuario, id_ref) values "
                                "(:id, :f, '2026-12-02 10:05:00', 'OBS', :o, :t, :b, :p, :v, :pe, 1, :r)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("f"), Fatura},
                  {QStringLiteral("o"), QString::fromLatin1(*Tipo == '0' && Tipo[1] == '3' ? "07" : "01")},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("b"), Base},
                  {QStringLiteral("p"), Perc},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("pe"), Pedido},
                  {QStringLiteral("r"), Ref}});
    }

    // The screen T, created and shown.
    template <class T>
    T* Abrir() {
        delete FForm;
        auto* f = TForm::Create<T>();
        FForm = f;
        f->show();
        return f;
    }

    using TPrevisto = QdRelatorios::TPrevisto;
    QList<TPrevisto> Previstos(const QString& Nome, const std::function<void()>& Abrir) {
        return QdRelatorios::Previstos(FPasta.Caminho(), Nome, Abrir);
    }
    static QStringList Bandas(const TQRPreparedReport& R, const QString& Banda) { return QdRelatorios::Bandas(R, Banda); }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria FPasta;
    QPointer<QWidget> FForm;
};
