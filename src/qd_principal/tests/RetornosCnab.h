// Bank return files written field by field as the banks' layouts publish
// them: a Banco do Brasil CNAB 240 and an Itaú CNAB 400 return, for the
// return-reading tests and bench.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace RetornosCnab {

// A title as the bank reports it; amounts in cents.
struct TTituloArquivo {
    const char* NossoNumero;
    qint64 Valor, Pago, Juros, Tarifa;
    int Ocorrencia = 6;  // 06: paid ("liquidação") in both layouts
};

inline QString Campo(qint64 Numero, int Tamanho) {
    return QStringLiteral("%1").arg(Numero, Tamanho, 10, QLatin1Char('0'));
}

inline QString Registro(int Tamanho, std::initializer_list<std::pair<int, QString>> Campos) {
    QString linha(Tamanho, u' ');
    for (const auto& [posicao, texto] : Campos) linha.replace(posicao - 1, texto.size(), texto);
    return linha;
}

inline QByteArray Arquivo(const QStringList& Linhas) {
    return (Linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Banco do Brasil, CNAB 240 (FEBRABAN 240, version 083 of the bank): file
// header, batch header, segments T and U per title, batch and file trailers.
// The agreement goes in the header and leads the 17-digit own number.
inline QByteArray RetornoBB240(const QString& Cnpj, const QString& Convenio, const QList<TTituloArquivo>& Titulos,
                               int Sequencia = 1) {
    const QString banco = QStringLiteral("001");
    QStringList l;
    l << Registro(240, {{1, banco},
                        {4, QStringLiteral("0000")},
                        {8, QStringLiteral("0")},
                        {18, QStringLiteral("2")},
                        {19, Cnpj},
                        {33, QStringLiteral("00") + Convenio},
                        {42, QStringLiteral("0014")},
                        {46, QStringLiteral("17")},
                        {48, QStringLiteral("019")},
                        {53, QStringLiteral("03358")},
                        {58, QStringLiteral("1")},
                        {59, Campo(12345, 12)},
                        {71, QStringLiteral("6")},
                        {73, QStringLiteral("LOJA DEMONSTRACAO")},
                        {103, QStringLiteral("BANCO DO BRASIL S.A.")},
                        {143, QStringLiteral("2")},
                        {144, QStringLiteral("16122026")},
                        {152, QStringLiteral("063000")},
                        {158, Campo(Sequencia, 6)},
                        {164, QStringLiteral("083")}});
    l << Registro(240, {{1, banco},
                        {4, QStringLiteral("0001")},
                        {8, QStringLiteral("1")},
                        {9, QStringLiteral("T")},
                        {10, QStringLiteral("01")},
                        {14, QStringLiteral("043")},
                        {17, QStringLiteral("2")},
                        {18, QStringLiteral("0") + Cnpj},
                        {184, Campo(Sequencia, 8)},
                        {192, QStringLiteral("16122026")},
                        {200, QStringLiteral("00000000")}});
    int seq = 0;
    for (const TTituloArquivo& t : Titulos) {
        const QString nn = Convenio + Campo(QString::fromLatin1(t.NossoNumero).toLongLong(), 10);
        l << Registro(240, {{1, banco},
                            {4, QStringLiteral("0001")},
                            {8, QStringLiteral("3")},
                            {9, Campo(++seq, 5)},
                            {14, QStringLiteral("T")},
                            {16, Campo(t.Ocorrencia, 2)},
                            {18, QStringLiteral("03358")},
                            {23, QStringLiteral("1")},
                            {24, Campo(12345, 12)},
                            {36, QStringLiteral("6")},
                            {38, nn},
                            {58, QStringLiteral("7")},
                            {59, QString::fromLatin1(t.NossoNumero)},
                            {74, QStringLiteral("10122026")},
                            {82, Campo(t.Valor, 15)},
                            {97, QStringLiteral("001")},
                            {100, QStringLiteral("03358")},
                            {133, QStringLiteral("1")},
                            {134, Campo(0, 15)},
                            {149, QStringLiteral("PAGADOR")},
                            {199, Campo(t.Tarifa, 15)}});
        l << Registro(240, {{1, banco},
                            {4, QStringLiteral("0001")},
                            {8, QStringLiteral("3")},
                            {9, Campo(++seq, 5)},
                            {14, QStringLiteral("U")},
                            {16, Campo(t.Ocorrencia, 2)},
                            {18, Campo(t.Juros, 15)},
                            {33, Campo(0, 15)},
                            {48, Campo(0, 15)},
                            {63, Campo(0, 15)},
                            {78, Campo(t.Pago, 15)},
                            {93, Campo(t.Pago - t.Tarifa, 15)},
                            {108, Campo(0, 15)},
                            {123, Campo(0, 15)},
                            {138, QStringLiteral("15122026")},
                            {146, QStringLiteral("16122026")}});
    }
    l << Registro(240, {{1, banco}, {4, QStringLiteral("0001")}, {8, QStringLiteral("5")}, {18, Campo(seq + 2, 6)}});
    l << Registro(240, {{1, banco},
                        {4, QStringLiteral("9999")},
                        {8, QStringLiteral("9")},
                        {18, Campo(1, 6)},
                        {24, Campo(seq + 4, 6)}});
    return Arquivo(l);
}

// Itaú, CNAB 400: header, one record 1 per title, trailer; the branch and
// account (without its digit) in the header name the agent.
inline QByteArray RetornoItau400(const QString& Cnpj, const QString& Conta, const QList<TTituloArquivo>& Titulos) {
    QStringList l;
    l << Registro(400, {{1, QStringLiteral("02RETORNO01COBRANCA")},
                        {27, QStringLiteral("1234")},
                        {31, QStringLiteral("00")},
                        {33, Conta.left(5)},
                        {38, Conta.mid(5, 1)},
                        {47, QStringLiteral("LOJA DEMONSTRACAO")},
                        {77, QStringLiteral("341BANCO ITAU SA")},
                        {95, QStringLiteral("161226")},
                        {101, QStringLiteral("01600BPI")},
                        {109, Campo(1, 5)},
                        {114, QStringLiteral("161226")},
                        {395, Campo(1, 6)}});
    int n = 1;
    for (const TTituloArquivo& t : Titulos)
        l << Registro(400, {{1, QStringLiteral("102")},
                            {4, Cnpj},
                            {18, QStringLiteral("1234")},
                            {22, QStringLiteral("00")},
                            {24, Conta.left(5)},
                            {29, Conta.mid(5, 1)},
                            {38, QString::fromLatin1(t.NossoNumero)},
                            {63, QString::fromLatin1(t.NossoNumero)},
                            {83, QStringLiteral("109")},
                            {86, QString::fromLatin1(t.NossoNumero)},
                            {94, QStringLiteral("0")},
                            {108, QStringLiteral("I")},
                            {109, Campo(t.Ocorrencia, 2)},
                            {111, QStringLiteral("151226")},
                            {117, QString::fromLatin1(t.NossoNumero)},
                            {127, QString::fromLatin1(t.NossoNumero)},
                            {147, QStringLiteral("101226")},
                            {153, Campo(t.Valor, 13)},
                            {166, QStringLiteral("341")},
                            {169, QStringLiteral("1234")},
                            {173, QStringLiteral("0")},
                            {174, QStringLiteral("01")},
                            {176, Campo(t.Tarifa, 13)},
                            {189, Campo(0, 26)},
                            {215, Campo(0, 13)},
                            {228, Campo(0, 13)},
                            {241, Campo(0, 13)},
                            {254, Campo(t.Pago, 13)},
                            {267, Campo(t.Juros, 13)},
                            {280, Campo(0, 13)},
                            {296, QStringLiteral("161226")},
                            {325, QStringLiteral("PAGADOR")},
                            {393, QStringLiteral("AA")},
                            {395, Campo(++n, 6)}});
    l << Registro(400, {{1, QStringLiteral("9201341")}, {395, Campo(++n, 6)}});
    return Arquivo(l);
}

}  // namespace RetornosCnab
