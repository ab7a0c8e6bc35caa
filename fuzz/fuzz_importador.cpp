// Delimited data files (product and price imports): every field kind the
// layouts use, on pipe-delimited records, checked and loaded line by line as
// the importers do. The error file is written beside the input.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uFileImporter.h>

namespace {

// "REG|texto|smallint|integer|word|S/N|float|currency|numero|data|hora|datahora"
class TItemTodosOsTipos : public TPipeDelimitedImportableItem {
public:
    TItemTodosOsTipos() : TPipeDelimitedImportableItem(u',') {
        SetNome(QStringLiteral("REG"));
        SetDescricao(QStringLiteral("Registro"));
        auto& campos = GetFields();
        campos.Add(TDataExchangeItemField::CreateComTamanho(QStringLiteral("texto"), QStringLiteral("Texto"), tciTexto,
                                                            30, true));
        const Byte tipos[] = {tciSmallInt, tciInteger, tciWord, tciSimNao, tciFloat, tciCurrency};
        for (Byte t : tipos)
            campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("c%1").arg(t), QString(), t, false, u','));
        campos.Add(TDataExchangeItemField::CreateComTamanho(QStringLiteral("numero"), QString(), tciNumero, 12, false));
        const Byte datas[] = {tciData, tciHora, tciDataHora};
        for (Byte t : datas)
            campos.Add(TDataExchangeItemField::CreatePorTipo(QStringLiteral("c%1").arg(t), QString(), t, false, u','));
    }
};

class TImportador;

class TEstado : public IImportState, public std::enable_shared_from_this<TEstado> {
public:
    explicit TEstado(TImportador& Importador) : FImportador(Importador) {}
    IImportStatePtr ProcessarLinha(const QString& Linha) override;

private:
    TImportador& FImportador;
};

class TImportador : public TFileImporter {
public:
    TImportador() : TFileImporter(nullptr) {}
    bool Execute(const QString& Arquivo, bool SomenteValidar) override {
        return _Execute(Arquivo, std::make_shared<TEstado>(*this), SomenteValidar);
    }
};

IImportStatePtr TEstado::ProcessarLinha(const QString& Linha) {
    if (!Linha.startsWith(QStringLiteral("REG"))) return nullptr;
    TItemTodosOsTipos item;
    if (item.Validar(Linha, FImportador)) item.Carregar(Linha);
    return shared_from_this();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        TImportador importador;
        importador.Execute(QdFuzz::Arquivo(QdFuzz::Bytes(Dados, Tamanho), QStringLiteral("importacao.txt")), true);
    } catch (const Exception&) {
    }
    return 0;
}
