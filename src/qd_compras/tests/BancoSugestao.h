// The fixture of the suggestion and minimum-stock tools: the purchasing
// database (Base: TBancoCompras, or the screens' TTelasCompras) with the note types of sales and transfers, and helpers
// that write a product's sales (one note line each), its stock in the sales
// sector and its monthly averages behind the tools' back. November 2026 is
// the period of 30 days the tests count.
#pragma once

#include "BancoCompras.h"

#include <DateUtils.h>
#include <uAppCoreValores.h>
#include <uCriteriaImpl.h>
#include <uTasks.h>

#include <QDate>

template <class Base>
class TBancoSugestaoSobre : public Base {
protected:
    static constexpr int Venda = 1, Compra = 2, TransfSaida = 5;

    TBancoSugestaoSobre() {
        // The product filter frame renders its conditions through the criteria.
        RegistrarClassesCriteria();
        for (const auto& [id, tipo] : {std::pair{Venda, "01"}, std::pair{Compra, "02"}, std::pair{TransfSaida, "05"}})
            this->Executar(QStringLiteral("insert into tipos_nota (id, adescricao, atipo) values (:i, 'TIPO', :t)"),
                           {{QStringLiteral("i"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
    }

    // The tools' panels read on worker threads: none may outlive the
    // database it reads.
    ~TBancoSugestaoSobre() override {
        if (TBackgroundTaskRunner* r = GetBackgroundTaskRunner(true)) r->WaitAll();
    }

    // A product of the company with its minimum and its stock (product row
    // and sales sector alike).
    void Produto(const QString& Codigo, double Minimo, double Estoque, const QVariantMap& Outros = {}) {
        QVariantMap v = Outros;
        v.insert(QStringLiteral("nestoquemin"), Minimo);
        v.insert(QStringLiteral("adescricao"), QStringLiteral("ITEM ") + Codigo);
        if (!v.contains(QStringLiteral("aunidade"))) v.insert(QStringLiteral("aunidade"), QStringLiteral("UN"));
        this->NovoProduto(Codigo, v);
        this->DefinirEstoque(Codigo, 1, Estoque);
    }
    // One outbound note line of Qtde of the product on Data ("2026-11-10").
    void Saida(const QString& Codigo, double Qtde, const char* Data = "2026-11-10", const char* Empresa = "1",
               int Tipo = Venda, const char* Status = "E") {
        const int id = ++FNotas;
        this->Executar(QStringLiteral("insert into notas (id, tipo, acodempresa, tipo_nota_id, astatus, dvenda, "
                                      "documento) values (:i, 'S', :e, :t, :s, :d, :i)"),
                       {{QStringLiteral("i"), id},
                        {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                        {QStringLiteral("t"), Tipo},
                        {QStringLiteral("s"), QString::fromLatin1(Status)},
                        {QStringLiteral("d"), QString::fromLatin1(Data) + QStringLiteral(" 12:00:00")}});
        this->Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, acodempresa, astatus, nqtde, "
                                      "npreco) values (:i, :i, :p, :e, 'E', :q, 10)"),
                       {{QStringLiteral("i"), id},
                        {QStringLiteral("p"), Codigo},
                        {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                        {QStringLiteral("q"), Qtde}});
    }
    void Media(const QString& Codigo, double Media, const char* Empresa = "1") {
        this->Executar(QStringLiteral("insert into tbl_media_vendas_prod (acodempresa, acodproduto, m_01, m_02, m_03, "
                                      "m_04, media) values (:e, :p, :m, :m, :m, :m, :m)"),
                       {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                        {QStringLiteral("p"), Codigo},
                        {QStringLiteral("m"), Media}});
    }
    static IPeriodoPtr Periodo(const char* Inicio = "2026-11-01", const char* Fim = "2026-11-30") {
        auto data = [](const char* d) {
            return QVariant::fromValue(FromQDate(QDate::fromString(QString::fromLatin1(d), Qt::ISODate)));
        };
        return std::make_shared<TPeriodo>(data(Inicio), data(Fim));
    }
    // Purchase requests written in the database, as "produto:qtde:status_aprov;…" by product.
    QString Solicitacoes() {
        QStringList linhas;
        const auto linhasLidas = this->Consultar(QStringLiteral(
            "select codigo_produto, cast(qtde as double precision), status_aprov, descricao from solicitacoes_compras "
            "order by codigo_produto"));
        for (const auto& r : linhasLidas)
            linhas << QStringList{r.at(0).toString().trimmed(), QString::number(r.at(1).toDouble()),
                                  r.at(2).toString().trimmed()}
                          .join(u':');
        return linhas.join(u';');
    }

    int FNotas = 0;
};

using TBancoSugestao = TBancoSugestaoSobre<TBancoCompras>;
