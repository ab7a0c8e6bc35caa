// A Banrisul remittance of 100 000 titles (--titulos) in CNAB 400, and one of
// 40 000 (--titulos240) in CNAB 240, written by the boleto component against
// the same lines formatted bare. A CNAB 240 batch numbers its records in five
// digits: 40 000 titles of two or three segments are about as many as one
// file holds, so 100 000 titles there are refused, not written.
//   component: TKitBoleto::GerarRemessaStream, the layout's records built as
//              field tables (each field checked for its size and kind, every
//              line checked for its width) and encoded to Windows-1252;
//   bare:      the same records concatenated by hand from the same titles,
//              with no checks, joined and encoded the same way.
// Both sides start from the titles already in the component (they are built
// once, outside the timing) and end with the file's bytes; the file header's
// time of day (CNAB 240, 144 to 157) is blanked before the outputs are
// compared, since the two sides run seconds apart. Rounds alternate which
// side goes first (--rodadas, default 6).
#include <Classes.h>
#include <Cp1252.h>
#include <KitBancoBanrisul.h>
#include <KitBoleto.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoUtil.h>
#include <SysUtils.h>

#include "Comparacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace bench_remessa_cnab_impl {

constexpr int NumeroRemessa = 7;

QString Z(qint64 Valor, int Tamanho) {
    return QString::number(Valor).rightJustified(Tamanho, u'0');
}
QString X(const QString& Texto, int Tamanho) {
    return Texto.leftJustified(Tamanho, u' ', true);
}
QString B(int Tamanho) {
    return QString(Tamanho, u' ');
}
QString D6(TDateTime Data) {
    return FormatDateTime(QStringLiteral("ddmmyy"), Data);
}
QString D8(TDateTime Data) {
    return FormatDateTime(QStringLiteral("ddmmyyyy"), Data);
}
qint64 Centavos(Currency Valor) {
    return Valor.Units() / 100;
}

void PrepararCedente(TKitBoleto& Boleto, TKitLayoutRemessa Layout) {
    Boleto.Banco().SetTipoCobranca(cobBanrisul);
    Boleto.LayoutRemessa = Layout;
    TKitCedente& c = Boleto.Cedente();
    c.Nome = QStringLiteral("LOJA EXEMPLO LTDA");
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0100"));
    c.SetConta(QStringLiteral("12345674"));
    c.ContaDigito = QStringLiteral("2");
    c.CodigoCedente = QStringLiteral("123456742");
    c.Convenio = QStringLiteral("1234567");
}

// Titles of 500 customers, due over a year; every fourth with a 2 % fine,
// every fifth with a protest ten days after the due date.
void CriarTitulos(TKitBoleto& Boleto, int Quantidade) {
    const TDateTime base = EncodeDate(2026, 1, 5);
    for (int i = 0; i < Quantidade; ++i) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetNossoNumero(QString::number(i + 1));
        t.NumeroDocumento = QStringLiteral("NF%1").arg(i + 1);
        t.SeuNumero = QStringLiteral("R%1").arg(i + 1);
        t.DataDocumento = base;
        t.DataProcessamento = base;
        t.SetVencimento(base + 30 + i % 365);
        t.SetValorDocumento(Currency::FromUnits(qint64(1000 + (i * 7919) % 900000) * 100));
        if (i % 4 == 0) {
            t.PercentualMulta = 2;
            t.DataMulta = t.Vencimento() + 1;
        }
        if (i % 5 == 0)
            t.SetDataProtesto(t.Vencimento() + 10);
        TKitSacado& s = t.Sacado;
        s.Pessoa = pFisica;
        s.CNPJCPF = QStringLiteral("12345678909");
        s.NomeSacado = QStringLiteral("CLIENTE %1").arg(i % 500 + 1);
        s.Logradouro = QStringLiteral("RUA DAS FLORES");
        s.Numero = QString::number(i % 900 + 1);
        s.Bairro = QStringLiteral("CENTRO");
        s.CEP = QStringLiteral("90010000");
        s.Cidade = QStringLiteral("PORTO ALEGRE");
        s.UF = QStringLiteral("RS");
    }
}

QByteArray Arquivo(const QStringList& Linhas) {
    QString texto;
    for (const QString& l : Linhas) {
        texto += l;
        texto += QStringLiteral("\r\n");
    }
    return Cp1252::Encode(texto);
}

QByteArray Bare400(TKitBoleto& Boleto) {
    const TKitCedente& c = Boleto.Cedente();
    const QString codigo = Z(QString(c.Agencia() + c.CodigoCedente).toLongLong(), 13);
    QStringList linhas;
    linhas.reserve(Boleto.ListadeBoletos().Count() + 2);
    linhas << QStringLiteral("01REMESSA") + B(17) + codigo + B(7) + X(c.Nome, 30) + QStringLiteral("041BANRISUL") + B(7)
                  + D6(Now()) + B(294) + QStringLiteral("000001");
    qint64 total = 0;
    for (int i = 0; i < Boleto.ListadeBoletos().Count(); ++i) {
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        const QString nossoNumero = t.NossoNumero().rightJustified(8, u'0');
        const bool protesto = t.DataProtesto() > t.Vencimento();
        const bool multa = t.PercentualMulta > 0;
        const qint64 valor = Centavos(t.ValorDocumento());
        const TKitSacado& s = t.Sacado;
        linhas << QStringLiteral("1") + B(16) + codigo + B(7) + X(t.SeuNumero, 25) + nossoNumero
                      + TKitBanrisul::CalcularDuploDigito(nossoNumero) + B(35) + QStringLiteral("101")
                      + X(t.NumeroDocumento, 10) + D6(t.Vencimento()) + Z(valor, 13) + QStringLiteral("041") + B(5)
                      + QStringLiteral("08N") + D6(t.DataDocumento) + (protesto ? QStringLiteral("09") : QStringLiteral("23"))
                      + (multa ? QStringLiteral("18") : B(2)) + QStringLiteral("0") + B(57) + QStringLiteral("01")
                      + Z(s.CNPJCPF.toLongLong(), 14) + X(s.NomeSacado, 35) + B(5)
                      + X(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, 40) + B(7)
                      + (multa ? Z(qRound64(t.PercentualMulta * 10), 3) : B(3)) + QStringLiteral("00") + s.CEP
                      + X(s.Cidade, 15) + s.UF + B(18)
                      + (protesto ? Z(KitBoletoUtil::DiasEntre(t.Vencimento(), t.DataProtesto()), 2) : B(2)) + B(23)
                      + Z(linhas.size() + 1, 6);
        total += valor;
    }
    linhas << QStringLiteral("9") + B(26) + Z(total, 13) + B(354) + Z(linhas.size() + 1, 6);
    return Arquivo(linhas);
}

QByteArray Bare240(TKitBoleto& Boleto) {
    const TKitCedente& c = Boleto.Cedente();
    const TDateTime agora = Now();
    const QString cnpj = QStringLiteral("11222333000181");
    const QString conta = c.Conta() + c.ContaDigito;
    QStringList linhas;
    linhas << QStringLiteral("04100000") + B(9) + QStringLiteral("2") + cnpj + Z(c.Convenio.toLongLong(), 13) + B(7)
                  + QStringLiteral("0") + c.Agencia() + B(1) + conta + B(1) + X(c.Nome, 30) + X(QStringLiteral("BANRISUL"), 30)
                  + B(10) + QStringLiteral("1") + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), agora)
                  + Z(NumeroRemessa, 6) + QStringLiteral("04000000") + B(69);
    linhas << QStringLiteral("04100011R0100020 2") + Z(cnpj.toLongLong(), 15) + Z(c.Convenio.toLongLong(), 13) + B(7)
                  + Z(c.Agencia().toLongLong(), 5) + B(1) + conta + B(1) + c.Nome.rightJustified(30, u' ') + B(80)
                  + Z(NumeroRemessa, 8) + D8(agora) + QStringLiteral("00000000") + B(33);
    int sequencia = 0;
    qint64 total = 0;
    const QString agenciaConta = Z(c.Agencia().toLongLong(), 5) + B(1) + conta + B(1);
    for (int i = 0; i < Boleto.ListadeBoletos().Count(); ++i) {
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        const QString nossoNumero = t.NossoNumero().rightJustified(8, u'0');
        const qint64 valor = Centavos(t.ValorDocumento());
        const int diasProtesto = t.DataProtesto() != TDateTime() ? KitBoletoUtil::DiasEntre(t.Vencimento(), t.DataProtesto()) : 0;
        const TKitSacado& s = t.Sacado;
        linhas << QStringLiteral("04100013") + Z(++sequencia, 5) + QStringLiteral("P 01") + agenciaConta + nossoNumero
                      + TKitBanrisul::CalcularDuploDigito(nossoNumero) + B(10) + QStringLiteral("11020")
                      + X(t.NumeroDocumento, 15) + D8(t.Vencimento()) + Z(valor, 15) + QStringLiteral("00000002N")
                      + D8(t.DataProcessamento) + QString(78, u'0') + X(t.SeuNumero, 25)
                      + (diasProtesto > 0 ? u'1' + Z(diasProtesto, 2) : QStringLiteral("000")) + B(4)
                      + QStringLiteral("090000000000 ");
        linhas << QStringLiteral("04100013") + Z(++sequencia, 5) + QStringLiteral("Q 011") + Z(s.CNPJCPF.toLongLong(), 15)
                      + X(s.NomeSacado, 40) + X(s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, 40)
                      + X(s.Bairro, 15) + s.CEP + X(s.Cidade, 15) + s.UF + QString(16, u'0') + B(40)
                      + QStringLiteral("000") + B(28);
        if (t.PercentualMulta > 0)
            linhas << QStringLiteral("04100013") + Z(++sequencia, 5) + QStringLiteral("R 01") + QString(48, u'0')
                          + QStringLiteral("2") + D8(t.DataMulta) + Z(qRound64(t.PercentualMulta * 10) * 10, 15) + B(90)
                          + QString(28, u'0') + B(33);
        total += valor;
    }
    const int registros = sequencia + 2;
    linhas << QStringLiteral("04100015") + B(9) + Z(registros, 6) + Z(Boleto.ListadeBoletos().Count(), 6) + Z(total, 17)
                  + QString(77, u'0') + B(117);
    linhas << QStringLiteral("04199999") + B(9) + QStringLiteral("000001") + Z(registros + 2, 6) + QStringLiteral("000000")
                  + B(205);
    return Arquivo(linhas);
}

// The file as both sides must write it, the header's time of day blanked.
QByteArray Canonico(QByteArray Arquivo, TKitLayoutRemessa Layout) {
    if (Layout == c240 && Arquivo.size() > 157)
        Arquivo.replace(151, 6, QByteArray(6, ' '));
    return Comparacao::Resumo(Arquivo);
}

bool Comparar(TKitLayoutRemessa Layout, int Titulos, int Rodadas) {
    TKitBoleto boleto;
    PrepararCedente(boleto, Layout);
    QElapsedTimer montagem;
    montagem.start();
    CriarTitulos(boleto, Titulos);
    std::printf("%d titles built in %.3f s (not timed below)\n", Titulos, Comparacao::Segundos(montagem));
    const auto componente = [&] {
        QElapsedTimer t;
        t.start();
        TMemoryStream s;
        boleto.GerarRemessaStream(NumeroRemessa, s);
        const QByteArray bytes = s.Bytes();
        const double segundos = Comparacao::Segundos(t);
        return Comparacao::TRodada{segundos, Canonico(bytes, Layout)};
    };
    const auto direto = [&] {
        QElapsedTimer t;
        t.start();
        const QByteArray bytes = Layout == c240 ? Bare240(boleto) : Bare400(boleto);
        const double segundos = Comparacao::Segundos(t);
        return Comparacao::TRodada{segundos, Canonico(bytes, Layout)};
    };
    // One untimed pass of each side first: the first file of this size pays
    // for the memory it is the first to touch, which the rounds then reuse.
    componente();
    direto();
    const QByteArray titulo = QStringLiteral("Banrisul CNAB %1, %2 titles: component against bare lines")
                                  .arg(Layout == c240 ? 240 : 400)
                                  .arg(Titulos)
                                  .toUtf8();
    return Comparacao::Comparar(titulo.constData(), {"component", componente}, {"bare", direto}, Rodadas,
                                "bare/component: the share of the component's time a hand-written formatter needs");
}

} // namespace bench_remessa_cnab_impl

int main(int argc, char** argv) {
    using namespace bench_remessa_cnab_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int titulos = int(Comparacao::Argumento(args, "--titulos", 100000));
    const int titulos240 = int(Comparacao::Argumento(args, "--titulos240", 40000));
    const int rodadas = int(Comparacao::Argumento(args, "--rodadas", 6));
    RegistrarLayoutsBoleto();
    const bool ok400 = Comparar(c400, titulos, rodadas);
    const bool ok240 = Comparar(c240, titulos240, rodadas);
    return ok400 && ok240 ? 0 : 1;
}
