// Unit uExportadorACFiscal: the writer of the Fortes AC Fiscal import file.
// Every line is its tag and, per field, a bar and the value, ended by CR LF;
// the file closes with "TRA|<lines>" (the lines including itself) and no line
// break. Bytes are Windows-1252 with no byte-order mark. Numbers are formatted
// here with "." whatever the process's settings: nothing global is switched.
// The layout has no escape, so a bar or a line break inside a text value is
// replaced (";" and a blank) and the change noted in Ajustes: no value can add
// a field or a line.
#pragma once

#include "uRegistrosACFiscal.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace ACFiscal {

// One line being built: the tag, then one call per field in layout order.
class TLinha {
public:
    TLinha(const char* Tag, int NumeroLinha, QStringList* Ajustes);

    TLinha& Texto(const QString& Valor);
    TLinha& Inteiro(qint64 Valor);      // "%d"
    TLinha& Inteiro4(qint64 Valor);     // "%.4d"
    TLinha& Decimal2(Currency Valor);   // "%.2f", ties to even
    TLinha& Decimal2(double Numero);  // rates and quantities
    TLinha& Decimal3(Currency Valor);
    TLinha& Decimal3(double Numero);
    TLinha& Decimal42(double Numero);   // "%4.2f"
    TLinha& Geral2(double Numero);      // "%.2g"
    TLinha& Data(TDateTime Valor);      // "yyyymmdd", empty for the zero date
    TLinha& SN(bool Valor);
    TLinha& Vazio(int Quantos = 1);
    // A fixed value of the layout, written as it stands.
    TLinha& Constante(const char* Valor, int Quantos = 1);
    TLinha& Zero2(int Quantos = 1);     // 0 as decimal 2

    int Campos() const { return FCampos; }
    // The finished line with its CR LF; refuses a field count other than Esperados.
    QString Terminar(int Esperados) const;

private:
    TLinha& Campo(const QString& Valor);
    QString FTexto;
    const char* FTag;
    int FNumeroLinha;
    int FCampos = 0;
    QStringList* FAjustes;
};

// Money to two or three places with "." and no thousands mark, half to even.
QString FormatarDinheiro(Currency Valor, int Casas);

class TExportadorACFiscal {
public:
    TExportadorACFiscal() = default;

    // The whole tree in file order, then the closing line.
    void Exportar(const TRegistroCAB& Cabecalho, QIODevice& Arquivo);

    void EscreverCAB(const TRegistroCAB& R, QIODevice& Arquivo);
    void EscreverPAR(const TRegistroPAR& R, QIODevice& Arquivo);
    void EscreverUND(const TRegistroUND& R, QIODevice& Arquivo);
    void EscreverPRO(const TRegistroPRO& R, QIODevice& Arquivo);
    void EscreverOUM(const TRegistroOUM& R, QIODevice& Arquivo);
    void EscreverNFM(const TRegistroNFM& R, QIODevice& Arquivo);
    void EscreverPNM(const TRegistroPNM& R, QIODevice& Arquivo);
    void EscreverINM(const TRegistroINM& R, QIODevice& Arquivo);
    void EscreverDNM(const TRegistroDNM& R, QIODevice& Arquivo);
    void EscreverSNM(const TRegistroSNM& R, QIODevice& Arquivo);
    void EscreverSVN(const TRegistroSVN& R, QIODevice& Arquivo);
    void EscreverTSN(const TRegistroTSN& R, QIODevice& Arquivo);
    void EscreverNVC(const TRegistroNVC& R, QIODevice& Arquivo);
    void EscreverPNC(const TRegistroPNC& R, QIODevice& Arquivo);
    void EscreverIVC(const TRegistroIVC& R, QIODevice& Arquivo);
    void EscreverCFC(const TRegistroCFC& R, QIODevice& Arquivo);
    void EscreverCCF(const TRegistroCCF& R, QIODevice& Arquivo);
    void EscreverPCC(const TRegistroPCC& R, QIODevice& Arquivo);
    void EscreverICF(const TRegistroICF& R, QIODevice& Arquivo);
    void EscreverIIV(const TRegistroIIV& R, QIODevice& Arquivo);
    void EscreverCTC(const TRegistroCTC& R, QIODevice& Arquivo);
    void EscreverNCT(const TRegistroNCT& R, QIODevice& Arquivo);
    // "TRA|" and ContadorLinhas + 1, without a line break.
    void EscreverTRA(QIODevice& Arquivo);

    static QString FormatarData(TDateTime Data);
    // Texto's Windows-1252 bytes; a character the code page lacks becomes "?"
    // and is noted in Ajustes. EInOutError when the device refuses them.
    void EscreverTexto(QIODevice& Arquivo, const QString& Texto);

    int ContadorLinhas() const { return FContadorLinhas; }
    // Every value changed so that it could be written, one Portuguese line each.
    const QStringList& Ajustes() const { return FAjustes; }

private:
    TLinha Nova(const char* Tag) { return TLinha(Tag, FContadorLinhas + 1, &FAjustes); }
    void Gravar(QIODevice& Arquivo, const TLinha& Linha, int Campos);

    int FContadorLinhas = 0;
    QStringList FAjustes;
};

}  // namespace ACFiscal
