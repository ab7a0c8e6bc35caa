// The expense reports' fixture: the expense fixture (category 4, cost centre
// id 10 with code 3) plus category 5 and cost centre id 11 (code 4), expenses
// written straight into the table, and the preview caught: each report shown
// is prepared and read back from its PDF (kept under QD_FOTOS with a picture
// of its first page).
#pragma once

#include "BancoDespesas.h"

#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <QuickRpt.h>
#include <TeEngine.h>

#include <QProcess>

class TRelatoriosDespesas : public TBancoDespesas {
protected:
    TRelatoriosDespesas() {
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) "
                                "values (5, 'ENERGIA ELETRICA', '1')"));
        Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) "
                                "values (11, 4, 'LOJA CENTRO', '1')"));
    }

    // An expense of Valor moved at DhMov ("2026-03-10 08:00:00"); Null codes leave it without one.
    void Despesa(int Numero, double Valor, const char* DhMov, const QVariant& Categoria = 4,
                 const QVariant& Centro = 10, const QString& Descricao = QStringLiteral("DESPESA"),
                 const QVariant& Fornecedor = QVariant(), const char* Competencia = nullptr) {
        const QString dh = QString::fromLatin1(DhMov);
        Executar(QStringLiteral("insert into despesas (id, numero, descricao, valor, dh_mov, dh_lanc, dt_competencia, "
                                "categoria_id, centro_custo_id, fornecedor_id, acodempresa) values (:id, :id, :ds, :v, "
                                ":dh, :dh, :dc, :cat, :cc, :f, '1')"),
                 {{QStringLiteral("id"), Numero},
                  {QStringLiteral("ds"), Descricao},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("dh"), QDateTime::fromString(dh, QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                  {QStringLiteral("dc"), QDate::fromString(Competencia ? QString::fromLatin1(Competencia)
                                                                       : dh.left(8) + QStringLiteral("01"),
                                                           QStringLiteral("yyyy-MM-dd"))},
                  {QStringLiteral("cat"), Categoria},
                  {QStringLiteral("cc"), Centro},
                  {QStringLiteral("f"), Fornecedor}});
    }
    // A budget of Ano with the twelve months given (the rest zero).
    void Meta(const char* Tabela, const char* Chave, int Codigo, int Ano, std::initializer_list<double> Meses) {
        QString colunas, valores;
        int m = 0;
        for (double v : Meses) {
            ++m;
            colunas += QStringLiteral(", mes_%1").arg(m, 2, 10, QLatin1Char('0'));
            valores += QStringLiteral(", %1").arg(v);
        }
        Executar(QStringLiteral("insert into %1 (ano, %2, acodempresa%3) values (%4, %5, '1'%6)")
                     .arg(QLatin1String(Tabela), QLatin1String(Chave), colunas)
                     .arg(Ano)
                     .arg(Codigo)
                     .arg(valores));
    }

    using TPrevisto = QdRelatorios::TPrevisto;
    QList<TPrevisto> Previstos(const QString& Nome, const std::function<void()>& Abrir) {
        return QdRelatorios::Previstos(Pasta.Caminho(), Nome, Abrir);
    }
    // The one report Abrir shows.
    TPrevisto Previsto(const QString& Nome, const std::function<void()>& Abrir) {
        const QList<TPrevisto> p = Previstos(Nome, Abrir);
        EXPECT_EQ(p.size(), 1);
        return p.value(0);
    }
    static QStringList Bandas(const TQRPreparedReport& R, const QString& Banda) { return QdRelatorios::Bandas(R, Banda); }
    static QList<double> Valores(const TChartSeries& Serie) { return QdRelatorios::Valores(Serie); }
    static const TChartDescription* GraficoDe(const TQRPreparedReport& R) { return QdRelatorios::GraficoDe(R); }
    static IPeriodoPtr Ano(int A) {
        return std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(Word(A), 1, 1))),
                                          QVariant::fromValue(TDateTime(EncodeDate(Word(A), 12, 31))));
    }
};
