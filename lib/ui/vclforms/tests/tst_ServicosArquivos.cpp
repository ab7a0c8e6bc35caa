#include <gtest/gtest.h>

#include "Servicos.h"

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace tst_ServicosArquivos_impl {

// The machine's locale stays whatever it is (C.UTF-8 in CI, where Qt's own
// column reads "5 Mar 2024 14:07"): the chooser's column is Brazilian anyway.
TEST(NovoModeloDatasArquivos, DatesTheFilesAsBraziliansWriteThem) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile arquivo(pasta.filePath(QStringLiteral("nota.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    ASSERT_TRUE(arquivo.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    arquivo.close();

    QFileSystemModel arquivos;
    QEventLoop laco;
    QObject::connect(&arquivos, &QFileSystemModel::directoryLoaded, &laco, &QEventLoop::quit);
    QTimer::singleShot(10000, &laco, &QEventLoop::quit);
    const QModelIndex raiz = arquivos.setRootPath(pasta.path());
    laco.exec();
    ASSERT_EQ(arquivos.rowCount(raiz), 1);

    std::unique_ptr<QAbstractProxyModel> datas(NovoModeloDatasArquivos());
    datas->setSourceModel(&arquivos);
    const QModelIndex linha = datas->mapFromSource(arquivos.index(0, 0, raiz));
    EXPECT_EQ(datas->data(linha).toString(), QStringLiteral("nota.xml"));
    EXPECT_EQ(datas->data(linha.siblingAtColumn(3)).toString(), QStringLiteral("05/03/2024 14:07"));
}

}  // namespace tst_ServicosArquivos_impl
