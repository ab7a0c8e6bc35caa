#include "uPacoteRelatorios.h"

#include <uArquivoCab.h>

#include <QFileInfo>

void GravarPacoteRelatorios(const QString& Destino, const QStringList& Arquivos) {
    TArquivoCab pacote;
    pacote.Abrir(Destino);
    for (const QString& arquivo : Arquivos) pacote.Adicionar(arquivo, QFileInfo(arquivo).fileName());
    pacote.Fechar();
}
