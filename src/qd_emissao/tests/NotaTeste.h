// A note in memory with its tax engine wired, on the fixture database (the
// engine reads the states, products and NCM codes from it), as the emission
// form builds it.
#pragma once

#include "../../qd_negocio/tests/BancoNegocio.h"

#include <DBClient.h>
#include <uDadosNota.h>
#include <uMotorFiscalNota.h>

#include <QFile>
#include <QTextStream>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

using TValores = std::initializer_list<std::pair<const char*, QVariant>>;

// A fixed-point amount, as the note's money fields take it.
inline QVariant Dinheiro(double Valor) { return QVariant::fromValue(Currency(Valor)); }

class TNotaTeste : public TBancoNegocio {
protected:
    using TFabricaMotor =
        std::function<std::unique_ptr<TMotorFiscalNota>(TDataSet&, TDataSet&, const TParametrosFiscais&)>;
    TNotaTeste() : TNotaTeste(TFabricaMotor()) {}
    // Fabrica: an engine of a screen of its own (none: the base engine).
    explicit TNotaTeste(const TFabricaMotor& Fabrica) {
        // Rates: sales, local (internal), imported, imported to non-contributors, purchase; MVA; DIFAL inside.
        NovaUF("SP", 18, 18, 4, 4, 12, 35, false);
        NovaUF("RJ", 12, 20, 4, 4.5, 12, 40, false);
        NovaUF("MG", 12, 18, 4, 4, 12, 45, true);
        Parametros.CodEmpresa = QStringLiteral("1");
        Parametros.UFEmpresa = QStringLiteral("SP");
        Parametros.CRT = QStringLiteral("3");
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao);
        Motor = Fabrica ? Fabrica(Dados, Itens, Parametros) : std::make_unique<TMotorFiscalNota>(Dados, Itens, Parametros);
        Motor->Ligar();
        Dados.Append();
        Cabecalho({{"FIN_NFE", "1"},
                   {"AUF", "SP"},
                   {"MODELO", "55"},
                   {"TIPO", "S"},
                   {"ATIPO", "01"},
                   {"CFOP", "5102"},
                   {"IND_FINAL", "F"},
                   {"IND_IE", "1"},
                   {"ACGF", "123456"},
                   {"CALCULA_DIFAL_RETORNO", "T"}});
    }

    ~TNotaTeste() override { DespejarNota(); }

    void NovaUF(const char* UF, double Venda, double Local, double Imp, double ImpNC, double Compra, double MVA,
                bool PorDentro) {
        Executar(QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmslocal, nicmsvenda_imp, "
                                "nicmsvenda_imp_nc, nicmscompra, mva, calc_difal_por_dentro) "
                                "values (:u, :u, :v, :l, :i, :n, :c, :m, :d)"),
                 {{QStringLiteral("u"), QString::fromLatin1(UF)},
                  {QStringLiteral("v"), Venda},
                  {QStringLiteral("l"), Local},
                  {QStringLiteral("i"), Imp},
                  {QStringLiteral("n"), ImpNC},
                  {QStringLiteral("c"), Compra},
                  {QStringLiteral("m"), MVA},
                  {QStringLiteral("d"), PorDentro ? QStringLiteral("T") : QStringLiteral("F")}});
    }

    // The settings changed after the engine was made.
    void Parametrizar(const std::function<void(TParametrosFiscais&)>& Mudar) {
        Mudar(Parametros);
        Motor->SetParametros(Parametros);
    }

    void Cabecalho(TValores Valores) {
        for (const auto& [campo, valor] : Valores) Dados.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    // Writes the values in order on the current line (a new one unless the
    // item is already being edited).
    void Escrever(TValores Valores) {
        if (Itens.State() != dsEdit && Itens.State() != dsInsert) Itens.Append();
        for (const auto& [campo, valor] : Valores) Itens.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    }
    void NovaLinha(TValores Valores) {
        Itens.Append();
        Escrever(Valores);
        Itens.Post();
    }
    Currency Vr(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsCurrency(); }
    double Nr(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }
    QString Tx(const char* Campo) { return Itens.FieldByName(QString::fromLatin1(Campo)).AsString(); }
    Currency VrNota(const char* Campo) { return Dados.FieldByName(QString::fromLatin1(Campo)).AsCurrency(); }
    // The values of one column, line by line, as text ("3,00;3,00;4,00").
    QString Coluna(const char* Campo) {
        QStringList v;
        for (Itens.First(); !Itens.Eof(); Itens.Next())
            v << CurrToStrF(Itens.FieldByName(QString::fromLatin1(Campo)).AsCurrency(), ffFixed, 2);
        return v.join(u';');
    }

    // With QD_MOTOR_NOTAS naming a file, every column of the note and of its
    // lines as the case left them is appended to it, so two builds' files
    // show whether a change of the engine's code changed a value. A line
    // still being typed is shown as it stands, not posted.
    void DespejarNota() {
        const QByteArray arquivo = qgetenv("QD_MOTOR_NOTAS");
        if (arquivo.isEmpty()) return;
        QFile f(QString::fromLocal8Bit(arquivo));
        if (!f.open(QIODevice::Append | QIODevice::Text)) return;
        QTextStream out(&f);
        const auto* caso = ::testing::UnitTest::GetInstance()->current_test_info();
        out << "# " << caso->test_suite_name() << '.' << caso->name() << '\n';
        const auto linha = [&](const char* Titulo, TDataSet& D) {
            out << Titulo;
            for (const auto& c : D.Fields()) out << ' ' << c->FieldName() << '=' << c->AsString();
            out << '\n';
        };
        try {
            linha("nota", Dados);
            if (Itens.State() != dsBrowse) {
                linha("linha", Itens);
                return;
            }
            for (Itens.First(); !Itens.Eof(); Itens.Next()) linha("linha", Itens);
        } catch (const std::exception& e) {
            out << "erro " << e.what() << '\n';
        }
    }

    TParametrosFiscais Parametros;
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
    std::unique_ptr<TMotorFiscalNota> Motor;
};
