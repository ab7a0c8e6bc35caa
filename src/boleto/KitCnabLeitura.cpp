#include "KitCnabLeitura.h"

#include "KitBoletoException.h"
#include "KitBoletoTitulo.h"

#include <SysUtils.h>
#include <ztFunc.h>

namespace KitCnabLeitura {

std::optional<qint64> Numero(const QString& Linha, int Posicao, int Tamanho) {
    const QString aparado = Trim(Copy(Linha, Posicao, Tamanho));
    if (aparado.isEmpty()) return 0;
    qint64 valor = 0;
    if (SomenteNumeros(aparado) != aparado || !TryStrToInt64(aparado, valor)) return std::nullopt;
    return valor;
}

TDateTime Data(const QString& Linha, int Posicao, const QString& Mascara) {
    try {
        return StrToDateTimeMask(Copy(Linha, Posicao, int(Mascara.size())), Mascara);
    } catch (const EConvertError&) {
        return TDateTime();
    }
}

Currency Valor(const QString& Linha, int Posicao, int Tamanho) {
    return Currency::FromUnits(StrToInt64Def(Trim(Copy(Linha, Posicao, Tamanho)), 0) * 100);
}

void LerValoresSegmentoU(const QString& Linha, TKitTitulo& Titulo) {
    Titulo.ValorMoraJuros = double(StrToInt64Def(Trim(Copy(Linha, 18, 15)), 0)) / 100;
    Titulo.ValorDesconto = Valor(Linha, 33, 15);
    Titulo.ValorAbatimento = Valor(Linha, 48, 15);
    Titulo.ValorIOF = Valor(Linha, 63, 15);
    Titulo.ValorPago = Valor(Linha, 78, 15);
    Titulo.ValorRecebido = Valor(Linha, 93, 15);
    Titulo.ValorOutrasDespesas = Valor(Linha, 108, 15);
    Titulo.ValorOutrosCreditos = Valor(Linha, 123, 15);
}

void ConferirTamanho(const QString& Linha, int NumeroLinha, int Tamanho, const QString& Arquivo) {
    if (Linha.size() != Tamanho)
        throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno tem %2 caracteres; o layout CNAB %3 exige "
                                        "%3.\r\nVerifique se o arquivo é %4 e se não foi alterado.")
                             .arg(NumeroLinha)
                             .arg(Linha.size())
                             .arg(Tamanho)
                             .arg(Arquivo));
}

qint64 LerNumero(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho, const char* Campo,
                 const QString& Arquivo) {
    if (const std::optional<qint64> valor = Numero(Linha, Posicao, Tamanho)) return *valor;
    throw EKitBoleto(QStringLiteral("Linha %1 do arquivo de retorno: o campo %2 (posições %3 a %4) deveria ser "
                                    "numérico e contém \"%5\".\r\nVerifique se o arquivo é %6 e se não foi alterado.")
                         .arg(NumeroLinha)
                         .arg(QString::fromUtf8(Campo))
                         .arg(Posicao)
                         .arg(Posicao + Tamanho - 1)
                         .arg(Copy(Linha, Posicao, Tamanho), Arquivo));
}

void ConferirCampos(const QString& Linha, int NumeroLinha, std::span<const TCampoNumerico> Campos,
                    const QString& Arquivo) {
    for (const TCampoNumerico& campo : Campos)
        LerNumero(Linha, NumeroLinha, campo.Posicao, campo.Tamanho, campo.Nome, Arquivo);
}

}  // namespace KitCnabLeitura
