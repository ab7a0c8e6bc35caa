// Bank return files, CNAB 240 and 400, of every bank with a layout: the file
// names its bank, and the component takes the layout from it, so one target
// reaches every reader. A refused file raises; anything else is a fault.
#include "FuzzComum.h"

#include <Classes.h>
#include <KitBanco.h>
#include <KitBoleto.h>
#include <KitBoletoRegistro.h>
#include <SysUtils.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    static const bool registrados = (RegistrarLayoutsBoleto(), true);
    (void)registrados;

    TKitBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    TMemoryStream arquivo(QdFuzz::Bytes(Dados, Tamanho));
    try {
        boleto.LerRetorno(&arquivo);
    } catch (const Exception&) {
    }
    return 0;
}
