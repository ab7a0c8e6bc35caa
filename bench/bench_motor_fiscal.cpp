// A rate change on a note of N lines (--lines, default 300; --rounds,
// default 9) until its totals are ready to show: the tax engine writing the
// new ICMS rate on every line of the in-memory note, each write running its
// chain (ICMS value, IBS/CBS base and values), then the note's totals,
// against the same arithmetic written plainly over an array of the lines'
// values. Both sides give every line's ICMS and the note's totals, compared
// as text. Target: the engine within 0,1 s for 300 lines (a keystroke's
// feel), whatever the ratio to the bare arithmetic.
#include <DBClient.h>
#include <Dinheiro.h>
#include <uDadosNota.h>
#include <uMotorFiscalNota.h>

#include "Comparacao.h"
#include "NotaDireta.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace bench_motor_fiscal_impl {

using namespace NotaDireta;

// The note in memory with its engine, as the emission form holds it.
class TNotaMotor {
public:
    explicit TNotaMotor(int Linhas) {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, Seriais);
        Motor = std::make_unique<TMotorFiscalNota>(Dados, Itens, Parametros());
        Motor->Ligar();
        Dados.Append();
        for (const auto& [c, v] : {std::pair{"FIN_NFE", "1"}, {"AUF", "SP"}, {"MODELO", "55"}, {"TIPO", "S"},
                                   {"ATIPO", "01"}, {"IND_FINAL", "F"}, {"IND_IE", "1"}})
            Dados.FieldByName(QString::fromLatin1(c)).SetAsString(QString::fromLatin1(v));
        for (int i = 0; i < Linhas; ++i) {
            Itens.Append();
            EscreverLinha(Itens, i);
            Itens.Post();
        }
        Motor->AtualizarTotais();
    }
    TField& Campo(const char* Nome) { return Itens.FieldByName(QString::fromLatin1(Nome)); }

    QByteArray MudarAliquota(double Aliquota) {
        for (Itens.First(); !Itens.Eof(); Itens.Next()) {
            Itens.Edit();
            Campo("npercicms").SetAsFloat(Aliquota);
            Itens.Post();
        }
        Motor->AtualizarTotais();
        return Resultado(Dados, Itens);
    }

    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, Seriais;
    std::unique_ptr<TMotorFiscalNota> Motor;
};

}  // namespace bench_motor_fiscal_impl

int main(int argc, char** argv) {
    using namespace bench_motor_fiscal_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int linhas = int(Comparacao::Argumento(args, "--lines", 300));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 9));
    TNotaMotor motor(linhas);
    TNotaDireta direta(linhas);
    // Each round starts from 18 % (untimed) and times the change to 12 %.
    const Comparacao::TLado ladoMotor{"engine", [&] {
                                          motor.MudarAliquota(18);
                                          QElapsedTimer t;
                                          t.start();
                                          const QByteArray s = motor.MudarAliquota(12);
                                          return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                      }};
    const Comparacao::TLado ladoDireto{"plain", [&] {
                                           direta.MudarAliquota(18);
                                           QElapsedTimer t;
                                           t.start();
                                           const QByteArray s = direta.MudarAliquota(12);
                                           return Comparacao::TRodada{Comparacao::Segundos(t), Comparacao::Resumo(s)};
                                       }};
    const QByteArray titulo = QStringLiteral("ICMS rate changed on a %1-line note, until the totals").arg(linhas).toLatin1();
    const bool ok = Comparacao::Comparar(titulo.constData(), ladoMotor, ladoDireto, rodadas,
                                         "target: the engine within 0,1 s for 300 lines");
    return ok ? 0 : 1;
}
