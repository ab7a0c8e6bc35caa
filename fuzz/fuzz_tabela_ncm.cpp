// The NCM table's outside input, each reader on the same bytes: the NCM file
// is either clean, every record loaded with its dates readable, or refused
// with an error file whose every line names its line number; the CEST file
// and the public nomenclature are read whole or refused with a validation
// message, never half.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uAppCore.h>
#include <uAtualizadorTabelaNCM.h>
#include <uImportadorNCM.h>
#include <uTabelaCEST.h>

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>

namespace fuzz_tabela_ncm_impl {

void ArquivoNCM(const QByteArray& Bytes) {
    const QString arquivo = QdFuzz::Arquivo(Bytes, QStringLiteral("ncm.csv"));
    TImportadorNCM importador(std::make_shared<TImportNCMStrategy>());
    try {
        const bool limpo = importador.Execute(arquivo, true);
        if (limpo == QFile::exists(TFileImporter::ArquivoErros(arquivo))) std::abort();
        if (limpo) {
            TImportableItemList& registros = importador.GetRegistros();
            for (int i = 0; i < registros.Count(); ++i) {
                auto& r = dynamic_cast<TRegistroNCM&>(*registros.GetItem(i));
                (void)r.Data(QStringLiteral("dt_vigencia_ini"));
                (void)r.Data(QStringLiteral("dt_vigencia_fin"));
                if (r.Texto(QStringLiteral("codigo")).isEmpty() || r.Texto(QStringLiteral("codigo")).size() > 8)
                    std::abort();
            }
        } else {
            static const QRegularExpression linha(QStringLiteral("^[0-9]{10}: "));
            if (importador.Erros().Count() == 0) std::abort();
            for (const QString& e : importador.Erros().ToStringList())
                if (!linha.match(e).hasMatch()) std::abort();
        }
    } catch (const Exception&) {
        // A line too long for any layout stops the reading with its message.
    }
}

void ArquivoCEST(const QByteArray& Bytes) {
    try {
        const TTabelaCEST tabela = TTabelaCEST::Ler(Bytes, 1);
        for (const TLinhaCEST& l : tabela.Linhas())
            if (l.NCM.size() < 2 || l.NCM.size() > 8 || l.CEST.size() != 7) std::abort();
    } catch (const uAppCore::EValidationError&) {
    }
}

void Nomenclatura(const QByteArray& Bytes) {
    try {
        for (const TNomenclaturaNCM& n : LerNomenclaturasNCM(Bytes))
            if (n.Descricao.size() > 500) std::abort();
    } catch (const uAppCore::EValidationError&) {
    }
}

}  // namespace fuzz_tabela_ncm_impl

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    using namespace fuzz_tabela_ncm_impl;
    QdFuzz::Iniciar();
    const QByteArray bytes = QdFuzz::Bytes(Dados, Tamanho);
    ArquivoNCM(bytes);
    ArquivoCEST(bytes);
    Nomenclatura(bytes);
    return 0;
}
