// The station settings file: any bytes in place of qd_config.ini are read,
// section by section, as the start-up reads them.
#include "FuzzComum.h"

#include <Classes.h>
#include <IniFiles.h>
#include <SysUtils.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        TIniFile ini(QdFuzz::Arquivo(QdFuzz::Bytes(Dados, Tamanho), QStringLiteral("qd_config.ini")));
        TStringList secoes;
        ini.ReadSections(secoes);
        for (int i = 0; i < secoes.Count(); ++i) {
            TStringList valores;
            ini.ReadSectionValues(secoes[i], valores);
            TStringList chaves;
            ini.ReadSection(secoes[i], chaves);
            for (int j = 0; j < chaves.Count(); ++j) {
                ini.ReadInteger(secoes[i], chaves[j], 0);
                ini.ReadFloat(secoes[i], chaves[j], 0);
                ini.ReadDateTime(secoes[i], chaves[j], 0);
            }
        }
        ini.ReadString(QStringLiteral("Data Location"), QStringLiteral("quindora"), QString());
    } catch (const Exception&) {
    }
    return 0;
}
